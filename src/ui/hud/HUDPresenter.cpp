/*
 * Keeps the HUD's buttons in step with the map's modes and its badges in step with the model. The
 * mode watches are set up at the start, but those on the model, friends, VIPs and deals wait until
 * the game is ready. Mode changes are applied at the end of the frame, and both mode handlers
 * write the same group of feature buttons, so the one that resumes last decides what is shown.
 */
#include "ui/hud/HUDPresenter.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "events/deals/BrandDealManager.h"
#include "map/MapModel.h"
#include "model/ModelManager.h"
#include "services/social/FacebookManager.h"
#include "vips/VIPManager.h"

namespace vantor {
namespace {

// The requirement depends on the plot's building, its construction level and whether the tutorial
// is still running. If it is 5, a staff level of 4 is a shortage and 5 is not.
bool LacksStaff(const MapPlotData& plot)
{
    const bool isTutorial = !CurrentModel().IsAfterTutorial.Value();
    return plot.staffLevel.Value() < CurrentConfig().GetStaffRequiredForBuildingAutoIncome(
                                         plot.buildingTemplateID.Value(), plot.constructionLevel.Value(), isTutorial);
}

} // namespace

VANTOR_COMPONENT(HUDPresenter);

void HUDPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(phoneButton, fameButton, constructionButton, staffButton, fbButton, vipButton, buildingsButton);
    EXPOSE_FIELDS(vanityButton, dailyButton, hcButton, upgradesButton);
    EXPOSE_FIELDS(crossPromoButton, specialOfferButton, timedOfferButton);
    EXPOSE_FIELDS(friendsCounter, plus, indicator, staffIndicator, vanityIndicator, branddealIndicator);
    EXPOSE_FIELDS(rebuild_information, spriteOnActiveButtons);
}

// Only the tutorial reveals the friends' button.
void HUDPresenter::OnCreate()
{
    fbButton->SetActive(false);
}

void HUDPresenter::Start()
{
    const MapModel& map = MapModel::Instance();
    Watch(map.CurrentUpgradeMode, [this](EBuildingUpgradeMode mode) { StartRoutine(OnChangeUpgradeMode(mode)); });
    Watch(map.IsInBuildMode, [this](bool building) { StartRoutine(OnChangeBuildMode(building)); });
    Watch(InitGameBehaviour::WhenReady(), [this] { AddBinds(); });
}

void HUDPresenter::AddBinds()
{
    const IModel& model = CurrentModel();
    // Without a social manager the friends' counter, plus and gift badge are left as they are.
    if (const FacebookManager* social = FacebookManager::FindInstance()) {
        // Three invited friends show as "3" after a login, and as "+" before it, whatever the
        // count.
        const auto tally = [](bool loggedIn, int invited) { return loggedIn ? std::to_string(invited) : "+"; };
        Watch(CombineLatest(tally, social->IsLoggedIn, model.InvitedFriendsCount),
              [this](const std::string& text) { friendsCounter->Set(text); });
        Watch(social->IsLoggedIn, [this](bool loggedIn) { plus->SetActive(!loggedIn); });
        Watch(social->AreSomeGifts, [this](bool waiting) { indicator->SetActive(waiting); });
    }

    // A higher construction level can raise the requirement and a higher staff level can meet it,
    // so either total calls for a new check.
    Watch(model.SummaryConstructionLvl, [this] { UpdateStaffIndicator(); });
    Watch(model.SummaryStuffLvl, [this] { UpdateStaffIndicator(); });
    if (const VIPManager* vips = VIPManager::FindInstance())
        Watch(vips->onVipsUpdate, [this] { UpdateStaffIndicator(); });

    // True if at least one count is above zero: 0, 0, 2, 0 lights the badge, and four zeros put it
    // out.
    const auto anyCases = [](auto... counts) { return ((counts > 0) || ...); };
    Watch(CombineLatest(anyCases, model.VanityCaseLv1Amount, model.VanityCaseLv2Amount, model.VanityCaseLv3Amount,
                        model.VanityCaseLv4Amount),
          [this](bool any) { vanityIndicator->SetActive(any); });

    // The deal's value is ignored, but having it among the inputs runs the test again when one
    // deal replaces another.
    const auto dealWaits = [](bool ongoing, bool active, const auto& /*deal*/) {
        return ongoing && !active && TimeManager::GetNow() > CurrentModel().TimeBrandDealNotAvailableTill.Value();
    };
    // One deal's window may follow another's without a gap.
    if (const BrandDealManager* deals = BrandDealManager::FindInstance())
        Watch(CombineLatest(dealWaits, deals->IsOngoing, deals->IsActive, deals->NextOrActiveBrandDeal),
              [this](bool waits) { branddealIndicator->SetActive(waits); });
}

void HUDPresenter::UpdateStaffIndicator()
{
    // One plot that lacks staff is enough. The loop still visits each plot, as the compound
    // assignment does not stop at the first shortage.
    bool shortage = false;
    for (int plotID = 0; plotID < CurrentConfig().PlotCount(); ++plotID)
        shortage |= LacksStaff(CurrentModel().GetOrCreateMapPlotData(plotID));
    staffIndicator->SetActive(shortage);
}

Routine HUDPresenter::OnChangeUpgradeMode(EBuildingUpgradeMode mode)
{
    co_await EndOfFrame();
    ShowFeatureButtons(mode == EBuildingUpgradeMode::None);
    // An upgrade mode and the hint of build mode do not go together, so any change of upgrade mode
    // hides the hint.
    rebuild_information->SetActive(false);
    // Both highlights are updated on each change, so switching straight from one mode to the other
    // also clears the old one.
    constructionHighlight.Show(constructionButton->Require<Image>(), spriteOnActiveButtons,
                               mode == EBuildingUpgradeMode::Construction);
    staffHighlight.Show(staffButton->Require<Image>(), spriteOnActiveButtons, mode == EBuildingUpgradeMode::Stuff);
}

Routine HUDPresenter::OnChangeBuildMode(bool building)
{
    co_await EndOfFrame();
    ShowFeatureButtons(!building);
    // These two are not in the shared group, because the upgrade modes keep them on screen to
    // carry the highlight.
    constructionButton->SetActive(!building);
    staffButton->SetActive(!building);
    rebuild_information->SetActive(building);
}

void HUDPresenter::ShowFeatureButtons(bool shown)
{
    // The friends' button is left out, or leaving a mode would reveal it ahead of the tutorial.
    for (const Ref<Node>& button : {phoneButton, specialOfferButton, timedOfferButton, crossPromoButton, dailyButton,
                                    vanityButton, vipButton, buildingsButton, hcButton, upgradesButton})
        button->SetActive(shown);
}

} // namespace vantor
