/*
 * Feeds the top bar's labels, fame bar and icons from the model once the game is ready. A change
 * of cash, gems or fame restarts that counter's routine, which steps the label towards the new
 * value and ends by showing it exactly. Cash and fame changes also refresh the upgrade indicator.
 * Resources that fly in pulse their icons through callbacks, and a party or the opening of a case
 * hides the panels.
 */
#include "ui/hud/PlayerDataPresenter.h"

#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapModel.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "model/upgrades/UpgradesHelper.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/camera/CameraLayerTool.h"
#include "ui/hud/ResourceAnalytics.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float CountDelay = 0.05f;
// Six steps of 0.07 seconds after a delay of 0.05 take about 0.47 seconds, close to the fame bar's
// half second.
constexpr int CountSteps = 6;
constexpr float CountStepTime = 0.07f;

constexpr float FameBarTime = 0.5f;
/// The star covers the start of the bar, which is therefore never quite empty.
constexpr float EmptyFameFill = 0.12f;
// Added to the empty fill this makes 1, the value at which the full-bar indicator appears.
constexpr float FameFillRange = 0.88f;

constexpr float PulseScale = 1.2f;
constexpr float HalfPulseTime = 0.1f;

BigNumberModel StepOf(const BigNumberModel& rise)
{
    return rise * (1.0 / CountSteps);
}

// The cast drops the fraction: a rise of 20 gives steps of 3, which reach 18, and a rise of 5
// gives steps of 0. Callers therefore show the target themselves after the count.
int StepOf(int rise)
{
    return static_cast<int>(static_cast<float>(rise) * (1.f / CountSteps));
}

template <class Amount, class Show>
Routine Count(Amount from, Amount to, Show show)
{
    const Amount step = StepOf(to - from);
    for (int done = 0; done < CountSteps; ++done) {
        // The parameter itself is the running total, so each step shows a value already raised.
        show(from += step);
        co_await Seconds(CountStepTime);
    }
}

BigNumberModel CalculateFameToReset()
{
    const IModel& model = CurrentModel();
    // The counter holds the moves made so far, so one more asks for the goal of the next.
    return CurrentConfig().GetNextResetValue(model.ResetCounter.Value() + 1, model.AllPlatinumCards.Value());
}

/// Also notes the first time that it could, for the analytics.
bool CanBuyUpgrade(Rule::EUpgradeType line, DateTime& availableSince)
{
    const bool available = UpgradesHelper::GetNextUpgrade(line).CanActivate();
    // The minimum date means that no time is noted yet. Later calls leave the first one alone.
    if (available && availableSince == DateTime::Min())
        availableSince = DeviceClock::Now();
    return available;
}

} // namespace

VANTOR_COMPONENT(PlayerDataPresenter);

void PlayerDataPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(softCurrencyLabel, hardCurrencyLabel, platinumCardsLabel, experienceLabel);
    EXPOSE_FIELDS(clientsLabel, clintsLabelSecond, clientsFill, clientsBarCurve, indicator);
    EXPOSE_FIELDS(SCIcon, HCIcon, FameIcon, UpgradeAvailableIndicator, cg);
    EXPOSE_METHODS(OpenResetPopup);
}

void PlayerDataPresenter::OnCreate()
{
    Watch(InitGameBehaviour::WhenReady(), [this] { BindToModel(); });
}

void PlayerDataPresenter::BindToModel()
{
    const IModel& model = CurrentModel();
    // The goal comes first, as the fame label and the bar's fill both read it.
    fameReq = CalculateFameToReset();
    BindCounters();
    Watch(MapModel::Instance().IsPartyTime, [this](bool party) { ShowPanels(!party); });
    Watch(UIManager::Instance().OpenBoxScenePresenter,
          [this](const Ref<Component>& scene) { OnOpenCaseAnimation(static_cast<bool>(scene)); });
    Watch(model.Clients, [this] { OnFameOrCashChanged(); });
    Watch(Changes(model.SoftCurrency), [this] { OnFameOrCashChanged(); });
    BindFlyOuts();
    WatchResourceAnalytics(*this, CurrentModel());
    // Pairs need two values, so the fame at the start is shown by hand, with the same amount as
    // previous and current.
    OnClientsCountChanged(model.Clients.Value(), model.Clients.Value());
    Watch(UpgradesHelper::ForceRecalculateUpgradeIndicator, [this] { OnFameOrCashChanged(); });
}

void PlayerDataPresenter::BindCounters()
{
    const IModel& model = CurrentModel();
    Watch(model.SoftCurrency, [this](const BigNumberModel& cash) { Restart(routineSC, CountSoftCurrency(cash)); });
    Watch(model.HardCurrency, [this](int gems) { Restart(routineHC, CountHardCurrency(gems)); });
    Watch(Observe(model.Clients).Pairwise(),
          [this](const auto& fame) { OnClientsCountChanged(fame.first, fame.second); });
    Watch(model.ExperienceLevel, [this](int level) { experienceLabel->Set(std::to_string(level)); });
    Watch(model.PlatinumCards, [this](const BigNumberModel& cards) { platinumCardsLabel->Set(cards.ToString()); });
}

void PlayerDataPresenter::BindFlyOuts()
{
    // The type is captured by value, since the callbacks are called after this function has
    // returned.
    const auto pulse = [this](ECurrencyType type) { return Guard([this, type] { StartRoutine(MoveIcon(type)); }); };
    CollectedResourcesManager& flyOuts = CollectedResourcesManager::Instance();
    flyOuts.SCAnimation = pulse(ECurrencyType::Soft);
    flyOuts.HCAnimation = pulse(ECurrencyType::Hard);
    flyOuts.FameAnimation = pulse(ECurrencyType::Fame);
}

void PlayerDataPresenter::OpenResetPopup()
{
    UIBasicActions::Instance().ShowResetMapPopup();
}

void PlayerDataPresenter::Restart(RoutineHandle& running, Routine routine)
{
    // The old routine is stopped first, so that two counts do not write to one label in turn.
    running.Stop();
    running = StartRoutine(std::move(routine));
}

// Cash changes so often that a count goes on from what the label says, not from where the last one was heading.
Routine PlayerDataPresenter::CountSoftCurrency(BigNumberModel to)
{
    const auto show = [this](const BigNumberModel& cash) { softCurrencyLabel->Set(cash.ToString()); };
    // Only a rise waits and counts. An equal or smaller amount goes straight to the label.
    if (const BigNumberModel from(softCurrencyLabel->Value()); to > from) {
        co_await Seconds(CountDelay);
        co_await Count(from, to, show);
    }
    show(to);
}

Routine PlayerDataPresenter::CountHardCurrency(int to)
{
    const auto show = [this](int gems) { hardCurrencyLabel->Set(std::to_string(gems)); };
    co_await Seconds(CountDelay);
    // The old total is replaced only after the delay, so a count stopped while waiting does not
    // lose it: going from 10 to 12 and at once to 15 counts from 10. A fall skips the steps and
    // plays the purchase sound.
    if (const int from = std::exchange(hc, to); to >= from)
        co_await Count(from, to, show);
    else
        PlaySound(ECommonSounds::PurchaseForHardCurrencySound);
    show(to);
}

Routine PlayerDataPresenter::CountFame(BigNumberModel to)
{
    // The goal is read each time the text is built, so a new goal appears with the next step.
    const auto show = [this](const BigNumberModel& fame) {
        const std::string text = fame.ToString() + "/" + fameReq.ToString();
        clientsLabel->Set(text);
        clintsLabelSecond->Set(text);
    };
    // Unlike the gems' total, this one is replaced before the delay, so a later count starts from
    // the amount this one was heading for.
    const BigNumberModel from = std::exchange(actualFame, to);
    co_await Seconds(CountDelay);
    if (to >= from)
        co_await Count(from, to, show);
    show(to);
}

void PlayerDataPresenter::OnClientsCountChanged(const BigNumberModel& previous, const BigNumberModel& current)
{
    // Fame falls to nothing when the player moves on, and the next city asks for more.
    if (current == BigNumberModel::Zero)
        fameReq = CalculateFameToReset();
    Restart(routineFame, CountFame(current));
    const std::function<void(float)> fill = [this](float value) { FillFameProgressValue(value); };
    // The bar runs from the previous fame's fill, not from wherever a stopped run left it.
    Restart(routineFameBar, Tween::PerformFunction(fill, FameFill(previous), FameFill(current), FameBarTime));
}

float PlayerDataPresenter::FameFill(const BigNumberModel& fame) const
{
    // Where the curve gives 0.5, the fill is 0.5 * 0.88 + 0.12 = 0.56.
    return clientsBarCurve.Evaluate(static_cast<float>(fame.DivideByValue(fameReq))) * FameFillRange + EmptyFameFill;
}

void PlayerDataPresenter::FillFameProgressValue(float value)
{
    clientsFill->fillAmount = value;
    indicator->SetActive(value >= 1);
}

Routine PlayerDataPresenter::MoveIcon(ECurrencyType type)
{
    const Ref<Node> icon = type == ECurrencyType::Soft ? SCIcon : type == ECurrencyType::Hard ? HCIcon : FameIcon;
    // Pulses are not stopped when another begins, so the icon may still be swollen here.
    icon->SetScale(1);
    co_await Tween::ScaleTo(icon, PulseScale, HalfPulseTime);
    co_await Tween::ScaleTo(icon, 1, HalfPulseTime);
}

void PlayerDataPresenter::OnFameOrCashChanged()
{
    DeltaDNAParameters& analytics = CurrentModel().DeltaDNAParam;
    // Both checks run before they are combined, because each may note its time. Joined directly
    // with ||, the second would be skipped whenever the first held.
    const bool fame = CanBuyUpgrade(Rule::EUpgradeType::Fame, analytics.LastFameUpgradeTimeAvaiable);
    const bool cash = CanBuyUpgrade(Rule::EUpgradeType::SC, analytics.LastCashUpgradeTimeAvaiable);
    if (UpgradeAvailableIndicator)
        UpgradeAvailableIndicator->SetActive(fame || cash);
}

void PlayerDataPresenter::ShowPanels(bool shown)
{
    for (const Ref<Node>& panel : cg) {
        // Hidden panels stay active and only turn transparent and stop responding.
        panel->opacity = shown ? 1 : 0;
        panel->interactive = shown;
    }
}

void PlayerDataPresenter::OnOpenCaseAnimation(bool open)
{
    ShowPanels(!open);
    // The map's and HUD's camera layers go off while the case's scene exists and come back once
    // its reference is empty.
    for (const auto layer :
         {ECameraLayer::Buildings, ECameraLayer::BuildingsInfo, ECameraLayer::HUD, ECameraLayer::Map})
        CameraLayerTool::Instance().SetLayer(layer, !open);
}

} // namespace vantor
