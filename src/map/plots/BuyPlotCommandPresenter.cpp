/*
 * Shows the price of one plot and switches its sign, cash picture and animation with whether the
 * purchase can be executed. InitForPlot has to be called once the fields are bound.
 */
#include "map/plots/BuyPlotCommandPresenter.h"

#include "engine/animation/Animator.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

namespace vantor {

VANTOR_COMPONENT(BuyPlotCommandPresenter);

void BuyPlotCommandPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(sign, cash, plotPriceLabel, animator, signWhenAvailable, signWhenNotAvailable, cashWhenAvailable,
                  cashWhenNotAvailable);
}

void BuyPlotCommandPresenter::InitForPlot(int plotID)
{
    // The optional lets the command wait until the plot is known. Creating a BuyPlotCommand also
    // stamps the time at which the plot was offered, so this is more than a lookup.
    Observed.emplace(plotID);
    plotPriceLabel->Set(Observed->PlotPrice().ToString());
    Watch(Observed->CanBeExecuted(), [this](bool available) { ShowAvailable(available); });
}

void BuyPlotCommandPresenter::ShowAvailable(bool available)
{
    sign->sprite = available ? signWhenAvailable : signWhenNotAvailable;
    cash->sprite = available ? cashWhenAvailable : cashWhenNotAvailable;
    animator->Play(available ? "available" : "unavailable");
}

} // namespace vantor
