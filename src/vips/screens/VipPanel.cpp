/*
 * Shows one VIP in the grid and passes a tap on it to the list. The panel keeps only the VIP's id
 * and looks the rest up in the roster on each use. Select clears the whole list through the parent
 * first, so at most this panel is marked afterwards.
 */
#include "vips/screens/VipPanel.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/art/ResourcesManager.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipPresentation.h"
#include "vips/screens/VipsList.h"

#include <numeric>

namespace vantor {
namespace {

constexpr float EntranceDelay = 0.1f;

// The sum of the id's characters picks the colour, so a VIP keeps it between runs. For "AB" and
// four colours, 65 + 66 = 131 and 131 % 4 = 3.
Color ColorFor(std::string_view vipID, const std::vector<Color>& colors)
{
    return colors.empty() ? Color() : colors[std::accumulate(vipID.begin(), vipID.end(), 0u) % colors.size()];
}

} // namespace

VANTOR_COMPONENT(VipPanel);

void VipPanel::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(selected, portrait, label, levelLabel, levelUpIndicator, studio, studioColors, lockedColor);
    EXPOSE_METHODS(Select);
}

void VipPanel::SetVipData(const VIPData& vip, VipsList& list)
{
    vipID = vip.ID;
    parent = list;
    GetNode().SetActive(false);
    ActiveLevelUpArrow(false);
    UpdatePanel();
}

void VipPanel::Start()
{
    StartRoutine(PopIn(GetNode(), EntranceDelay));
}

VIPData VipPanel::Vip() const
{
    const VIPData* vip = VIPManager::Instance().FindVip(vipID);
    return vip ? *vip : VIPData{.ID = vipID};
}

void VipPanel::Select(bool sendDeselectEvent)
{
    parent->DeselectAll(sendDeselectEvent);
    if (!IsUnlockedVip())
        return;
    selected->SetActive(true);
    parent->SelectedVipChanged.Raise(Vip());
}

void VipPanel::Deselect()
{
    selected->SetActive(false);
}

void VipPanel::ActiveLevelUpArrow(bool active)
{
    levelUpIndicator->SetActive(active && IsUnlockedVip());
}

void VipPanel::UpdatePanel()
{
    const VIPData vip = Vip();
    label->SetActive(vip.Unlocked);
    levelLabel->Set(std::to_string(vip.Level));
    studio->color = vip.Unlocked ? ColorFor(vipID, studioColors) : lockedColor;
    // An unset showsUnlocked differs from both values, so the first call loads a picture; later
    // ones load only when the lock has changed.
    if (UpdateSprite())
        LoadPortrait();
}

void VipPanel::LoadPortrait()
{
    showsUnlocked = IsUnlockedVip();
    const auto show = [this](const Sprite& picture) {
        portrait->sprite = picture;
        GetNode().SetActive(true);
    };
    ResourcesManager::Instance().LoadVipImage(vipID, *showsUnlocked, Guard(show));
}

} // namespace vantor
