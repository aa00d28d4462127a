/*
 * Fills the card of one building template and, on a full card, holds the command that builds it.
 * Initialize sets the name, rarity, level and picture, then takes one of two ways: a simple card
 * follows its blueprints, while a full one shows income and price and creates the command.
 * OnCardTap relies on that command. The picture comes later, and its Loaded event gives a card of
 * level 0 its locked look.
 */
#include "map/cards/BuildingCardPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/MapPresenter.h"
#include "map/buildings/BuildingImageWrapper.h"
#include "map/cards/BuildingUIComponent.h"
#include "model/ModelManager.h"
#include "model/rules/Price.h"
#include "tutorial/highlights/TutorialComponent.h"
#include "ui/UIManager.h"
#include "ui/localization/Texts.h"
#include "ui/tween/Tween.h"
#include "vips/experience/ExperienceManager.h"

namespace vantor {
namespace {

constexpr Color GoldText = Color::Hex(0xfee47c);
constexpr Color BrownText = Color::Hex(0x695028);
constexpr float ListScale = 0.8f;
constexpr float AppearDelay = 0.2f;
constexpr float AppearTime = 0.5f;

std::string WithCashIcon(const std::string& amount)
{
    return GetFormattedTextFromLockit(Price::PRICE_FORMAT, amount, Price::STR_SC);
}

} // namespace

VANTOR_COMPONENT(BuildingCardPresenter);

void BuildingCardPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(placeForBuilding, BuildingPosWhenLevel0, ActiveCard, LockedCard, QuestionMarkLabel, ActiveImage,
                  InActiveImage, NameLabel, LvlLabel, IncomeLabel, PriceLabel, BlueprintsLabel, ProgressBarParent,
                  ProgressBarProgressImage, Silver, Gold, Black, SilverCircle, GoldCircle, BlackCircle);
    EXPOSE_METHODS(OnCardTap);
}

BuildingCardPresenter& BuildingCardPresenter::AddToList(const Prefab& card, Node& list)
{
    // OnCreate takes the node's scale as the end of its animation, so the list's scale has to be
    // set before the node becomes active.
    Node& node = card.InstantiateInactive(list);
    node.SetScale(ListScale);
    node.SetActive(true);
    return node.Require<BuildingCardPresenter>();
}

void BuildingCardPresenter::OnCreate()
{
    // The card grows back to the scale it was given, not to 1. A list card waits 0.2 s at scale 0,
    // then grows to 0.8 in 0.5 s.
    const Vec2 scale = GetNode().Scale();
    GetNode().SetScale(0);
    StartRoutine(Tween::Chain(Tween::Wait(AppearDelay), Tween::ScaleTo(GetNode(), scale, AppearTime, Easing::BackOut)));
}

void BuildingCardPresenter::Initialize(int templateID, int plotID, bool isSimple, bool isDefaultBlueprint,
                                       const BigNumberModel& cost)
{
    TemplateID = templateID;
    PlotID = plotID;
    price = cost;
    NameLabel->Set(GetTextFromLockit(CurrentConfig().GetLockitNameForBuilding(templateID)));
    ShowRarity(CurrentConfig().GetRarityForNewBuilding(templateID));

    const BuildingLevelData& record = CurrentModel().GetOrCreateBuildingLevelData(templateID, false);
    // A locked default building is presented as level 1, so it gets the active face; one that has
    // reached level 3 keeps its 3.
    const int level = std::max(record.Level.Value(), isDefaultBlueprint ? 1 : 0);
    Watch(record.Level, [this](int reached) { SetupLevel(reached); });
    // Comes after the watch, so that a locked default building still reads 1 if the watch reports
    // the record's 0 at once. Later levels change only this label; the picture, the faces and the
    // income keep the level found here.
    SetupLevel(level);
    ShowPicture(level);
    ActiveCard->SetActive(level > 0);
    // A simple card has no command, so a tap on it would end in the exception of OnCardTap.
    ActiveCard->interactive = !isSimple;
    LockedCard->SetActive(level == 0);
    QuestionMarkLabel->SetActive(level == 0);

    if (isSimple) {
        ProgressBarParent->SetActive(true);
        Watch(record.Blueprints, [this](int blueprints) { SetupBlueprints(blueprints); });
    } else {
        ShowIncome(level);
        OfferToBuild();
    }
}

void BuildingCardPresenter::SetupLevel(int level)
{
    LvlLabel->Set(std::to_string(level));
}

void BuildingCardPresenter::SetupBlueprints(int blueprints)
{
    const int need = CurrentModel().GetOrCreateBuildingLevelData(TemplateID, false).BlueprintsToNextLevel.Value();
    // The bar stops at full while the label goes on counting: 5 of 20 fills a quarter, and 30 of
    // 20 fills it all and reads 30/20.
    ProgressBarProgressImage->fillAmount = Clamp01(static_cast<float>(blueprints) / static_cast<float>(need));
    BlueprintsLabel->Set(fmt::format("{}/{}", blueprints, need));
}

void BuildingCardPresenter::ShowPicture(int level)
{
    if (!CurrentConfig().BuildingExists(TemplateID))
        return;
    // Subscribed before the request, so that a load that ends within the call is not missed.
    if (level == 0)
        Watch(placeForBuilding->Loaded, [this] { ShowAsLocked(); });
    placeForBuilding->DisplayBuilding(TemplateID, level);
    // Has to follow DisplayBuilding, which hides the place; while the art is loading, this only
    // leaves the wish to show it.
    placeForBuilding->EnableNow();
}

void BuildingCardPresenter::ShowAsLocked()
{
    NameLabel->Set("");
    // Loaded is raised for missing art too, and then there is no picture to drain of colour. The
    // name is cleared and the position set all the same.
    if (BuildingImageWrapper* picture = placeForBuilding->Picture())
        picture->Desaturate();
    if (BuildingPosWhenLevel0)
        placeForBuilding->GetNode().SetPosition(BuildingPosWhenLevel0->Position());
}

void BuildingCardPresenter::ShowRarity(EBuildingQuality rarity)
{
    using enum EBuildingQuality;
    LvlLabel->color = rarity == Common ? Palette::White : GoldText;
    if (rarity != Common)
        NameLabel->color = rarity == Legendary ? GoldText : BrownText;

    // Removes the pairs that belong to other rarities. A rare building loses Silver and Black with
    // their circles and keeps Gold; None removes nothing.
    for (const auto& [quality, frame, medal] :
         {std::tuple(Common, Silver, SilverCircle), {Rare, Gold, GoldCircle}, {Legendary, Black, BlackCircle}})
        if (rarity != None && rarity != quality) {
            frame->Destroy();
            medal->Destroy();
        }
}

void BuildingCardPresenter::ShowIncome(int level)
{
    const IModel& model = CurrentModel();
    // Takes the clients and friends of this moment; the label does not follow them afterwards.
    const BigNumberModel perDay = CurrentConfig().GetIncomePerDayForNewBuilding(
        TemplateID, level, model.Clients.Value(), 1, model.InvitedFriendsCount.Value(), false);
    IncomeLabel->Set(WithCashIcon(fmt::format("{} / {}", perDay.ToString(), GetTextFromLockit("GEN_TIME_DAY"))));
}

void BuildingCardPresenter::OfferToBuild()
{
    // The command must exist before the watches below, which listen to its own members. It also
    // keeps the price that the card was given.
    Command.emplace(PlotID, TemplateID, price);
    Watch(Command->Executed, [this] {
        ExperienceManager::Instance().ExperienceBonusEvent(EExperienceBonusEvent::ReplaceBuildingForFame,
                                                           MapPresenter::Instance().GetTransformForPlot(PlotID), true);
    });
    Watch(Command->CanBeExecuted(), [this](bool affordable) {
        ActiveImage->SetActive(affordable);
        InActiveImage->SetActive(!affordable);
    });
    // A price of zero, as for a replacement, shows the word for building instead of an amount.
    PriceLabel->Set(price == 0 ? GetTextFromLockit("CARD_BUILD") : WithCashIcon(price.ToString()));
    TutorialComponent::TagInPopup(PriceLabel->GetNode(), CurrentConfig().GetNameForNewBuilding(TemplateID));
}

void BuildingCardPresenter::OnCardTap()
{
    if (UIManager::Instance().IsMapTransitionActive.Value())
        return;
    if (!Command)
        throw std::logic_error("You must initialize BuildNewbuildingOnPlotCommand with template ID");
    // A card stays until the end of the frame in which its building was built, and must not build it twice.
    if (!CurrentModel().BuildingExsistOnMap(TemplateID))
        Command->Execute();
}

} // namespace vantor
