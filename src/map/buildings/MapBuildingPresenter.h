#pragma once

#include "engine/scene/Prefab.h"

namespace vantor {

class Animator;
class BigNumberModel;
class BuildingProgressData;
class Image;
class ParticleSystem;
class StaffShortageHint;
class TappableComponent;
class Text;
class UpgradeBuildingPresenter;
struct MapPlotData;

/// The building on a plot: its picture, the cash that it holds, its cycle's bar and the panels of the map's modes.
/// It is also what keeps the plot's income up to date.
class MapBuildingPresenter final : public Component {
public:
    void Initialize(int plotID);
    /// Answers a collect, while the record still tells the amount.
    void ProcessClick();
    void ShowBuildNewBuildingPopup();

    /// The two ends of a replacement: the old building's, and the new one's.
    void Implode();
    void CelebrateRebuild();

    void Expose(Bindings& bindings) override;

private:
    void Update() override;

    MapPlotData& Plot() const;
    BuildingProgressData& Progress() const;
    bool StandsOnPlot() const;

    void BindIncome();
    void BindModes();
    void BindPicture();
    void BindStaffHint();

    void ShowHeldCash(const BigNumberModel& cash);
    void ShowProgress(float surplus);
    void ShowPanels();
    void ShowFameOffer();
    void RefreshStaffHint();
    void LoadPicture(int level);
    void OnPictureLoaded(const Prefab& picture);
    void PlacePicture(const Prefab& picture);
    void Bounce(const char* clip);

    Ref<Node> buildingSpawnRoot;
    Ref<Animator> animator;
    Ref<Node> buildingInformation;
    Ref<Text> accumulatedLabel;
    /// Shows while there is cash to collect.
    Ref<Node> progressSprite;
    Ref<Image> surplusImage;
    Ref<Node> surplusBackground;
    Ref<StaffShortageHint> staffIndicator;
    Ref<ParticleSystem> particle;
    Ref<ParticleSystem> rebuildParticle;
    Ref<ParticleSystem> implosionParticle;
    Ref<Node> upgradeModePanel;
    Ref<UpgradeBuildingPresenter> upgradePresenter;
    Ref<Node> buildModePanel;
    Ref<Text> LabelForSoldPrice;
    Ref<TappableComponent> TappableSoldBuildingArea;

    int plotID = -1;
    Ref<Node> normalView;
    /// Owns the load of the newest picture, which supersedes the others.
    std::optional<Owner> pictureRequest;
    RoutineHandle pictureSwap;
    Owner buildModeBinds;
    bool isImploding = false;
};

} // namespace vantor
