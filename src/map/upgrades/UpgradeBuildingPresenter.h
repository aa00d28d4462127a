#pragma once

#include "engine/scene/Prefab.h"
#include "map/EBuildingUpgradeMode.h"
#include "map/plots/PlotCommands.h"
#include "vips/EExperienceBonusEvent.h"

namespace vantor {

class Image;
class StaffShortageHint;
class TappableComponent;
class Text;
struct MapPlotData;

/// What stands on a built plot in the staff and makeover modes: a dial of the level, under a cloud with the price.
/// Pressing either buys a point, and holding buys ever faster.
class UpgradeBuildingPresenter final : public Component {
public:
    void Initialize(int plotID);

    void Expose(Bindings& bindings) override;

private:
    /// A level, with the points at which it begins and ends.
    struct Level {
        int number;
        int from;
        int to;

        /// Past the last level the dial stays full.
        float FillAt(int points) const;
    };

    void OnEnable() override;
    void OnDisable() override;

    MapPlotData& Plot() const;
    void OnModeChanged(EBuildingUpgradeMode mode);
    void Dress(EBuildingUpgradeMode mode);
    void ShowMakeover(int points);
    void ShowStaff(int points);
    /// Tells whether the dial has come round, which is a new level.
    bool ShowPoints(EBuildingUpgradeMode mode, int points, const Level& level, float& lastFill);
    void CelebrateLevel(const char* textKey, EExperienceBonusEvent event) const;
    void ShowAffordable(bool affordable);
    void OnPointBought();
    Routine Pulse();
    Routine BobCloud();

    Ref<TappableComponent> TappableUpgradeArea;
    Ref<TappableComponent> TappableUpgradeArea2;
    Ref<Text> priceLabel;
    Ref<Text> pointsLabel;
    Ref<Text> levelLabel;
    Ref<Text> firstStaffPriceLabel;
    Ref<Image> fillBack;
    Ref<Image> fillMake;
    Ref<Image> fillStaff;
    Ref<Image> fillPoor;
    /// Runs as far as the staff that the building needs.
    Ref<Image> fillNoStaff;
    Ref<Node> circleMake;
    Ref<Node> circleStaff;
    Ref<Node> circlePoor;
    Ref<Image> cloud;
    Ref<Image> arrow;
    Color makeColor;
    Color staffColor;
    Prefab TapCircle;
    Ref<StaffShortageHint> Indicator;
    Ref<Node> firstStaffPlot;
    Ref<Node> firstStaffPlotNotSC;
    Ref<Node> upgradeCloud;

    int plotID = 0;
    std::optional<UpgradeBuildingPlotCommand> UpgradeCommand;
    Owner modeBinds;
    RoutineHandle pulse;
    std::optional<Vec2> cloudRest;
    bool shouldAnimate = true;
    float constructionFill = 0;
    float staffFill = 0;
};

} // namespace vantor
