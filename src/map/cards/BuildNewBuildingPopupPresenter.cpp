/*
 * Fills the popup for one plot from the templates of the plot's tier that do not stand on the map
 * yet. It makes one card for each and heads them with a count of the unlocked ones. Opening goes
 * through the popup queue, and hiding the popup also takes the map out of its build mode.
 */
#include "map/cards/BuildNewBuildingPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/BuildingRecords.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "map/cards/BuildingCardPresenter.h"
#include "map/plots/PlotRules.h"
#include "model/ModelManager.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

VANTOR_COMPONENT(BuildNewBuildingPopupPresenter);

void BuildNewBuildingPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(buildingCard, Content, unlockLabel);
}

void BuildNewBuildingPopupPresenter::FillPopup(const InputData& input)
{
    // A refused opening ends here, before the cards and the label are touched.
    if (!TryOpen())
        return;
    const IConfig& config = CurrentConfig();
    std::vector<int> offered;
    for (const BuildingTemplateRaw& building : config.GetTemplateBuildingIDForTier(config.GetPlotTier(input.PlotID)))
        if (!CurrentModel().BuildingExsistOnMap(building.TemplateID))
            offered.push_back(building.TemplateID);

    const int defaultID = config.GetDefaultBuildingIdForPlot(input.PlotID);
    // Stable, so both groups keep the config's order. With 4, 7 and 9 offered, 4 unlocked and 9
    // the default, the cards run 4, 9, 7 and the label starts with 2/3.
    const auto firstLocked = std::stable_partition(
        offered.begin(), offered.end(), [defaultID](int id) { return id == defaultID || LevelOfBuilding(id) > 0; });
    unlockLabel->Set(fmt::format("{}/{} {}", firstLocked - offered.begin(), offered.size(),
                                 GetTextOrReturnKeyFromLockit("GEN_UNLOCKED")));

    Content->DestroyChildren();
    for (const int id : offered)
        BuildingCardPresenter::AddToList(buildingCard, *Content)
            .Initialize(id, input.PlotID, false, id == defaultID, input.Price);
    PlaySound(ECommonSounds::EnterBuildNewBuildingPopup);
}

void BuildNewBuildingPopupPresenter::OnHide()
{
    Close();
    MapModel::Instance().BackToNormalMode();
}

void UIBasicActions::ShowBuildNewBuildingPopup(int plotID, const BigNumberModel& price)
{
    using Popup = BuildNewBuildingPopupPresenter;
    // The lambda holds copies of the plot and the price, since it may run after this call has
    // returned.
    Enqueue({Popup::Type, std::to_string(plotID)}, [=, this] { Open<Popup>(Popup::InputData{plotID, price}); });
}

} // namespace vantor
