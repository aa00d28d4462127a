/*
 * Lays out one bonus line with an optional increase beside it. SetBonusPanel fills the texts and
 * switches the increase on or off; UpdateControl then reads that switch to choose the text's
 * width, and takes the line's height from the text.
 */
#include "vips/screens/VipBonusPanel.h"

#include "engine/base/Screen.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "vips/screens/VipBonusText.h"

namespace vantor {
namespace {

// The line is laid out in points.
constexpr float PixelsPerPoint = 2.2f;
constexpr float PixelsPerTypePoint = 2.6f;
constexpr float RoomForIncrease = 100;
constexpr float SideMargins = 20;
constexpr float Padding = 10;

float CompactTypeSize(bool besideIncrease)
{
    // Below an aspect of 1.5 the size is 15, with or without an increase.
    return Screen::Aspect() < 1.5f ? 15 : besideIncrease ? 11 : 12;
}

} // namespace

VANTOR_COMPONENT(VipBonusPanel);

void VipBonusPanel::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(Overlay, bonusText, levelUpPanel, levelUpArrow, levelUpValue, smallVariant);
}

Color& VipBonusPanel::OverlayColor() const
{
    return Overlay->color;
}

void VipBonusPanel::SetBonusPanel(const BonusData& bonus, bool ShowLevelUpPanel)
{
    const std::string increase = ShowLevelUpPanel ? GetIncreaseText(bonus) : "";
    bonusText->Set(GetBonusText(bonus));
    levelUpValue->Set(increase);
    levelUpPanel->SetActive(!increase.empty());
    levelUpArrow->SetActive(!increase.empty());
    UpdateControl();
}

void VipBonusPanel::UpdateControl()
{
    const bool besideIncrease = levelUpPanel->IsActive();
    if (smallVariant)
        bonusText->SetFontSize(CompactTypeSize(besideIncrease) * PixelsPerTypePoint);
    const float width = GetNode().Size().x;
    bonusText->GetNode().SetSize({width - (besideIncrease ? RoomForIncrease : SideMargins) * PixelsPerPoint, 0});
    GetNode().SetSize({width, bonusText->ContentSize().y + Padding * PixelsPerPoint});
}

} // namespace vantor
