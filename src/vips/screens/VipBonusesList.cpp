/*
 * Builds one line per bonus of a VIP's current level and scales the whole list down when it is too
 * tall. Each added line triggers a new fit over all live lines. While the animation flag is set,
 * LateUpdate copies three colours onto the first lines.
 */
#include "vips/screens/VipBonusesList.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Layout.h"
#include "vips/VIPManager.h"
#include "vips/VipRules.h"
#include "vips/screens/VipBonusPanel.h"

#include <array>

namespace vantor {

VANTOR_COMPONENT(VipBonusesList);

void VipBonusesList::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(bonusPanelPrefab, spawnRoot, AnimationEnable, OverlayColorBonusI, OverlayColorBonusII,
                  OverlayColorBonusIII);
}

void VipBonusesList::ShowBonusesOf(const VIPData& vip)
{
    RemoveAllBonuses();
    if (const RawVIPData* definition = VIPManager::FindDefinition(vip.ID))
        for (const BonusData& bonus : VipRules::LevelOf(*definition, vip.Level).Bonuses)
            AddBonus(bonus, !VIPManager::Instance().IsMaxLevel(vip));
}

void VipBonusesList::AddBonus(const BonusData& bonus, bool showLevelUpPanel)
{
    bonusPanelPrefab.Instantiate<VipBonusPanel>(*spawnRoot).SetBonusPanel(bonus, showLevelUpPanel);
    ShrinkToFit();
}

std::vector<VipBonusPanel*> VipBonusesList::Lines() const
{
    std::vector<VipBonusPanel*> lines = spawnRoot->GetAllInChildren<VipBonusPanel>();
    // Lines already marked for destruction can still be children, and would add to the height and
    // take colours meant for their successors.
    std::erase_if(lines, [](const VipBonusPanel* line) { return line->GetNode().IsBeingDestroyed(); });
    return lines;
}

// Long names and long languages wrap, and must not run into the buttons below.
void VipBonusesList::ShrinkToFit()
{
    const float gap = spawnRoot->Require<Layout>().spacing.y;
    // Starting at minus one gap leaves gaps only between lines: three lines of 50 with a gap of 10
    // make 170. In a root 136 high that gives a scale of 0.8.
    float height = -gap;
    for (const VipBonusPanel* line : Lines())
        height += line->GetNode().Size().y + gap;
    spawnRoot->SetScale(std::min(spawnRoot->Size().y / height, 1.f));
}

void VipBonusesList::RemoveAllBonuses()
{
    spawnRoot->DestroyChildren();
}

void VipBonusesList::LateUpdate()
{
    if (!AnimationEnable)
        return;
    const std::array colors{OverlayColorBonusI, OverlayColorBonusII, OverlayColorBonusIII};
    const std::vector<VipBonusPanel*> lines = Lines();
    for (std::size_t i = 0; i < std::min(lines.size(), colors.size()); ++i)
        lines[i]->OverlayColor() = colors[i];
}

} // namespace vantor
