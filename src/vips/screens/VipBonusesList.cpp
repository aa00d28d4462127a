#include "vips/screens/VipBonusesList.h"

#include "engine/scene/Bindings.h"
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
    auto color = colors.begin();
    for (const auto& child : spawnRoot->Children())
        if (const auto* line = child->Get<VipBonusPanel>(); line && !child->IsBeingDestroyed() && color != colors.end())
            line->OverlayColor() = *color++;
}

} // namespace vantor
