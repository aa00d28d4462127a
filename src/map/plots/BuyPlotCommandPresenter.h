#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "map/plots/PlotCommands.h"

namespace vantor {

class Animator;
class Image;
class Text;

/// The sign on an empty plot. It lights up and beckons once the player can pay.
class BuyPlotCommandPresenter final : public Component {
public:
    void InitForPlot(int plotID);

    void Expose(Bindings& bindings) override;

private:
    void ShowAvailable(bool available);

    Ref<Image> sign;
    Ref<Image> cash;
    Ref<Text> plotPriceLabel;
    Ref<Animator> animator;
    Sprite signWhenAvailable;
    Sprite signWhenNotAvailable;
    Sprite cashWhenAvailable;
    Sprite cashWhenNotAvailable;

    std::optional<BuyPlotCommand> Observed;
};

} // namespace vantor
