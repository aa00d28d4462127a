#pragma once

#include "engine/scene/Prefab.h"

namespace vantor {

class VipBonusPanel;
struct BonusData;
struct VIPData;

/// The bonuses of one level of a VIP, a line each.
class VipBonusesList final : public Component {
public:
    /// Replaces the lines with those of the VIP's level.
    void ShowBonusesOf(const VIPData& vip);
    void AddBonus(const BonusData& bonus, bool showLevelUpPanel);
    void RemoveAllBonuses();

    void Expose(Bindings& bindings) override;

private:
    void LateUpdate() override;

    std::vector<VipBonusPanel*> Lines() const;
    void ShrinkToFit();

    Prefab bonusPanelPrefab;
    Ref<Node> spawnRoot;
    /// While this is set, the first three lines follow the three colours.
    bool AnimationEnable = false;
    Color OverlayColorBonusI;
    Color OverlayColorBonusII;
    Color OverlayColorBonusIII;
};

} // namespace vantor
