#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Node.h"

namespace vantor {

class Image;
class Text;

/// The counters of the top bar. Rises count up in steps, and falls show at once.
class PlayerDataPresenter final : public Component {
public:
    VANTOR_NESTED_ENUM(ECurrencyType, Soft, Hard, Fame);

    void OpenResetPopup();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;

    void BindToModel();
    void BindCounters();
    void BindFlyOuts();
    void Restart(RoutineHandle& running, Routine routine);

    Routine CountSoftCurrency(BigNumberModel to);
    Routine CountHardCurrency(int to);
    Routine CountFame(BigNumberModel to);
    void OnClientsCountChanged(const BigNumberModel& previous, const BigNumberModel& current);
    float FameFill(const BigNumberModel& fame) const;
    void FillFameProgressValue(float value);
    Routine MoveIcon(ECurrencyType type);

    void OnFameOrCashChanged();
    void ShowPanels(bool shown);
    void OnOpenCaseAnimation(bool open);

    Ref<Text> softCurrencyLabel, hardCurrencyLabel, platinumCardsLabel, experienceLabel;
    /// Both show the fame against its goal.
    Ref<Text> clientsLabel, clintsLabelSecond;
    Ref<Image> clientsFill;
    /// From the share of the goal to the share of the bar.
    Curve clientsBarCurve;
    /// Shown while the fame bar is full.
    Ref<Node> indicator;
    Ref<Node> SCIcon, HCIcon, FameIcon;
    /// Optional.
    Ref<Node> UpgradeAvailableIndicator;
    /// The panels that make way for a party and for the opening of a case.
    std::vector<Ref<Node>> cg;

    /// The fame that the next move to another city takes.
    BigNumberModel fameReq;
    /// What the two labels counted to last.
    BigNumberModel actualFame;
    int hc = 0;
    RoutineHandle routineSC, routineHC, routineFame, routineFameBar;
};

} // namespace vantor
