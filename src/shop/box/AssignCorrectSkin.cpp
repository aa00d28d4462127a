/*
 * Picks the skin of the animated case from its level and plays the opening animation whenever the
 * component is enabled. The gift box has a closed and an open skin, and the switch between them is
 * a separate call.
 */
#include "shop/box/AssignCorrectSkin.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "shop/box/OpenBox.h"

namespace vantor {

VANTOR_COMPONENT(AssignCorrectSkin);

void AssignCorrectSkin::OnEnable()
{
    GetNode().Require<Animator>().PlayOnce("box_opening");
}

void AssignCorrectSkin::SetLevel(int level)
{
    Level = level;
    // Level 3 gives "vanity_case_lvl_3", while the gift level, 99, gives the closed gift box.
    GetNode().Require<Animator>().SetSkin(Level == OpenBox::GiftLevel ? "vanity_case_gift_closed"
                                                                      : "vanity_case_lvl_" + std::to_string(Level));
}

// Does nothing for ordinary cases, which have no separate open skin here.
void AssignCorrectSkin::OpenGiftBox() const
{
    if (Level == OpenBox::GiftLevel)
        GetNode().Require<Animator>().SetSkin("vanity_case_gift_open");
}

} // namespace vantor
