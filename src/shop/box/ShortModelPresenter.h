#pragma once

#include "core/numbers/BigNumberModel.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace vantor {

class Image;
class IShortModel;
class Text;

/// The bars above an opening. They follow a snapshot, so they rise only as each reward is revealed.
class ShortModelPresenter final : public Component {
public:
    void BindModel(const IShortModel& model);
    void Expose(Bindings& bindings) override;

private:
    void ShowFame(const BigNumberModel& fame);
    float FillFor(const BigNumberModel& fame) const;
    void ShowFill(float fill);

    Ref<Text> softCurrencyLabel;
    Ref<Text> hardCurrencyLabel;
    /// The second says the same on the look of a full bar, as the HUD does.
    Ref<Text> clientsLabel, clintsLabelSecond;
    Ref<Text> experienceLabel;
    Ref<Image> clientsFill;
    Curve clientsBarCurve;
    Ref<Node> indicator;

    /// The fame that the next city takes.
    BigNumberModel FameReq;
    BigNumberModel shownFame;
};

} // namespace vantor
