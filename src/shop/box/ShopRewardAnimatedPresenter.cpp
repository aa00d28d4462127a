/*
 * Dresses a reward card and plays its whole appearance. Bind stores the reward, picks a look by
 * its type and, for blueprints, notes the building's standing before and after the win.
 * BasicAnimation then flies the card to the stage, lets Present play what suits the reward, and
 * moves the card to its slot, raising WillPlace and AnimFinishedEv on the way. Bind must come
 * first, because the animation reads the reward and the two standings. A tap for the next reward
 * clears StayPositionFlag and cuts the presentation short.
 */
#include "shop/box/ShopRewardAnimatedPresenter.h"

#include "core/definition/IConfig.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "shop/box/OpenBox.h"
#include "ui/art/ResourcesManager.h"
#include "ui/controls/CommonSprite.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

using enum ELootTableItemType;

struct Look {
    std::string background;
    std::string_view nameKey;
};

// Cases of every level share the VanityCase_Lvl_1 row. Blueprints and VIPs have no row, which is
// how Bind gets to their own branches.
const std::map<ELootTableItemType, Look> CommonLooks{
    {SC, {"bgCash", "GEN_RESOURCE_SC"}},
    {HC, {"bgGems", "GEN_RESOURCE_HC"}},
    {Fame, {"bgFame", "GEN_RESOURCE_FAME"}},
    {XP, {"bgExp", "GEN_RESOURCE_XP"}},
    {PlatinumCards, {"bgCards", "GEN_RESOURCE_PC"}},
    {VanityCase_Lvl_1, {"bgVanityCase", "HEADER_SHOP_CHEST"}},
};

constexpr Color PaleGold = Color::Hex(0xfee47c);
constexpr Color Umber = Color::Hex(0x695028);
constexpr float PresentingScale = 1.3f;

// Sounds after each tenth of a second: 7 ticks end at 0.7 s, within the 0.75 s that the bar takes.
// With 0 it ends at once and in silence.
Routine Tick(int times)
{
    for (int i = 0; i < times; ++i) {
        co_await Tween::Wait(0.1f);
        PlaySound(EAudioClip::AddingBlueprints);
    }
}

} // namespace

VANTOR_COMPONENT(ShopRewardAnimatedPresenter);

void ShopRewardAnimatedPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(floatingObject, Boom, backgrounds, parentCommon, mainRewardImage, mainRewardNameLabel,
                  mainRewardAmountLabel, parentBuilding, placeForBuildingOld, placeForBuildingNew, buildingNameLabel,
                  buildingLevelLabel, addedBlueprintsLabel, blueprintProgressFG, buildingLevelCircleParent);
}

void ShopRewardAnimatedPresenter::Bind(const LootTableItemInstance& won, IShortModel& before, IShortModel& after)
{
    // Stored first, because the Bind methods below read the member and not the parameter.
    reward = won;
    Boom->SetActive(false);
    if (const auto look = CommonLooks.find(CaseLevelOf(won.ItemType) ? VanityCase_Lvl_1 : won.ItemType);
        look != CommonLooks.end()) {
        BindCommon(look->second.background, look->second.nameKey);
        // The picture goes by the real type, so cases that share a background can still differ
        // here.
        mainRewardImage->sprite = CommonSprite::For(won.ItemType);
    } else if (won.ItemType == BuildingBlueprints) {
        BindBlueprints(before, after);
    } else if (won.ItemType == VIP) {
        BindVip();
    } else {
        // The card stays without a look but can still run its animation, so the scene's count of
        // running animations comes out even.
        Log::Warning("Cannot show {} in ShopRewardAnimatedPresenter", NameOf(won.ItemType));
    }
    // BasicAnimation raises the flag as it starts, so only a tap after that releases the card.
    if (const OpenBox* box = OpenBox::Instance())
        Watch(box->TappedNext, [this] { StayPositionFlag = false; });
}

void ShopRewardAnimatedPresenter::BindCommon(const std::string& background, std::string_view nameKey)
{
    parentCommon->SetActive(true);
    backgrounds->At(background).SetActive(true);
    mainRewardNameLabel->Set(GetTextFromLockit(nameKey));
    mainRewardAmountLabel->Set(reward->AmountAsString());
}

// The VIP is named by its own id; the item that won it may have any id.
void ShopRewardAnimatedPresenter::BindVip()
{
    BindCommon("bgVIP", "NAME_" + reward->BuildingName);
    // Replaces the amount that BindCommon has just set, so it has to follow that call.
    mainRewardAmountLabel->Set("VIP");
    ResourcesManager::Instance().LoadVipIcon(
        reward->BuildingName, [this](const Sprite& icon) { mainRewardImage->sprite = icon; }, false);
}

// The card starts out showing `from`. The values in `to` wait for Present and ShowFinalStanding.
void ShopRewardAnimatedPresenter::BindBlueprints(IShortModel& before, IShortModel& after)
{
    const IConfig& config = CurrentConfig();
    const int templateID = config.GetTemplateIDForName(reward->BuildingName);
    const auto standingIn = [templateID](IShortModel& model) {
        const BuildingLevelData& data = model.GetBuildingLevelData(templateID);
        const auto needed = static_cast<float>(data.BlueprintsToNextLevel.Value());
        // With 3 blueprints of 4 the progress is 0.75; with 6 of 4 it is held at 1, so a surplus
        // does not overfill the bar.
        return Standing{data.Level.Value(), Clamp01(static_cast<float>(data.Blueprints.Value()) / needed)};
    };
    from = standingIn(before);
    to = standingIn(after);

    const EBuildingQuality rarity = config.GetRarityForNewBuilding(templateID);
    const bool legendary = rarity == EBuildingQuality::Legendary;
    parentBuilding->SetActive(true);
    backgrounds->At(legendary ? "bgBlack" : rarity == EBuildingQuality::Rare ? "bgGold" : "bgSilver").SetActive(true);
    buildingLevelLabel->color = rarity == EBuildingQuality::Common ? Palette::White : PaleGold;
    // The name of a common building keeps the colour it already has on the card.
    if (rarity != EBuildingQuality::Common)
        buildingNameLabel->color = legendary ? PaleGold : Umber;
    buildingNameLabel->Set(GetTextFromLockit(config.GetLockitNameForBuilding(templateID)));
    buildingLevelLabel->Set(std::to_string(from.level));
    addedBlueprintsLabel->Set("+" + reward->AmountAsString());
    blueprintProgressFG->fillAmount = from.progress;

    LoadBuilding(templateID, from.level, placeForBuildingOld);
    // Both pictures are requested ahead, so that the new one can be there when LevelUp swaps them.
    // Without a new level ShowFinalStanding hides the second place, so it needs no picture.
    if (to.level != from.level)
        LoadBuilding(templateID, to.level, placeForBuildingNew);
}

void ShopRewardAnimatedPresenter::LoadBuilding(int templateID, int level, Ref<Node> place)
{
    ResourcesManager::Instance().LoadBuildingImageWrapper(CurrentConfig().GetNameForNewBuilding(templateID), level,
                                                          Guard([place](const Prefab& art) {
                                                              if (art)
                                                                  art.Instantiate(*place);
                                                          }));
}

Routine ShopRewardAnimatedPresenter::BasicAnimation(Vec2 casePosition, Vec2 stage)
{
    using namespace Tween;
    const Ref<Node> card = floatingObject;
    card->SetScale(0);
    Boom->SetActive(true);
    StayPositionFlag = true;

    // The card's slot moves as the strip grows, so until it is placed the card is held to the world.
    Vec2 place = casePosition;
    const auto hold = [&] {
        card->SetWorldPosition(place);
        return false;
    };
    // The stop test also pins the card: hold moves it to `place` and returns false, so
    // StayPositionFlag alone can stop the chain early. The lambdas refer to locals of this
    // routine, which live on while it waits here.
    co_await Stoppable(
        [&] { return hold() || !StayPositionFlag; },
        Chain(Parallel(ScaleTo(card, PresentingScale, 0.34f, Easing::CircOut),
                       PerformFunction([&](Vec2 at) { place = at; }, place, stage, 0.25f, Easing::CircOut)),
              Present()));

    // A tap can cut Present anywhere, with the bar half way or the old level showing, so the end
    // state is set outright.
    ShowFinalStanding();
    WillPlace.Raise(*reward);
    Boom->SetActive(false);
    co_await Parallel(ScaleTo(card, 1.f, 0.14f, Easing::SineOut), LocalMoveTowards(card, {}, 0.14f, Easing::CubicOut));
    AnimFinishedEv.Raise();

    while (true)
        co_await Chain(LocalMoveTowards(card, {0, -1}, 0.5f, Easing::QuadOut),
                       LocalMoveTowards(card, {0, 11}, 0.5f, Easing::SineIn));
}

// With a new level the bar fills up, the level changes, and the bar fills again from 0: three
// steps of 0.4 s. Several levels won at once look like one step, so from 2 to 4 the label goes
// straight to 4.
Routine ShopRewardAnimatedPresenter::Present()
{
    if (reward->ItemType != BuildingBlueprints)
        return Tween::Wait(0.7f);
    if (from.level == to.level)
        return FillBar(from.progress, to.progress, 0.75f, 7);
    return Tween::Chain(FillBar(from.progress, 1, 0.4f, 3), LevelUp(), FillBar(0, to.progress, 0.4f, 0));
}

Routine ShopRewardAnimatedPresenter::FillBar(float start, float end, float seconds, int ticks)
{
    const auto fill = [this](float amount) { blueprintProgressFG->fillAmount = amount; };
    return Tween::Parallel(Tween::PerformFunction(fill, start, end, seconds), Tick(ticks));
}

Routine ShopRewardAnimatedPresenter::LevelUp()
{
    co_await Tween::ScaleTo(buildingLevelCircleParent, 1.2f, 0.2f);
    // The level and the picture change while the circle is at its largest.
    ShowFinalStanding();
    PlaySound(EAudioClip::BuildingLevelUp);
    co_await Tween::ScaleTo(buildingLevelCircleParent, 1.f, 0.2f);
}

// May run twice for one card, from LevelUp and from BasicAnimation; it takes everything from `to`,
// so repeating it does no harm. For other rewards it writes the default standing into
// parentBuilding, which Bind has not shown.
void ShopRewardAnimatedPresenter::ShowFinalStanding()
{
    blueprintProgressFG->fillAmount = to.progress;
    buildingLevelLabel->Set(std::to_string(to.level));
    placeForBuildingOld->SetActive(to.level == from.level);
    placeForBuildingNew->SetActive(to.level != from.level);
}

} // namespace vantor
