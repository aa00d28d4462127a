/*
 * Pools flying icons and floating amounts and sends them off on request. Collect turns the amount
 * text into a count and starts Launch, which pulls icons one after another, sets them up and lets
 * them fly; the label calls pull a single label and start it at once. Init fills both pools, so it
 * has to come first. Icons and labels come back through Return, and AnnounceLanding runs the
 * callback assigned to the landed kind.
 */
#include "map/flyouts/CollectedResourcesManager.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Bindings.h"
#include "map/flyouts/CollectedResource.h"
#include "map/flyouts/CollectedResourceLabel.h"

#include <cmath>

namespace vantor {
namespace {

constexpr int PoolSize = 100;
constexpr int MostIcons = 5;
constexpr float TimeBetweenIcons = 0.05f;

/// A point on a sphere, seen from the front, so that a handful of icons makes a cloud rather than a ring.
Vec2 Scatter(ECollectedResource kind)
{
    const bool wide = kind == ECollectedResource::EXPERIENCE || IsVanityCase(kind);
    const float radius = Random::Range(0.5f, 1.f) * (wide ? 2 * WorldUnit : WorldUnit);
    const float depth = Random::Range(-1.f, 1.f);
    // The root is the width of a unit sphere at this depth: at 0.6 it is 0.8, so a radius of one
    // unit puts the icon 0.8 units out. Depths near 1 or -1 pull icons towards the middle.
    return Vec2::FromAngle(Random::Range(0.f, 360.f)) * (radius * std::sqrt(1 - depth * depth));
}

template <class T>
void Fill(ObjectPool<T>& pool, const Prefab& source, Node& parent)
{
    // The pool keeps this function after Fill returns, so the prefab and the parent it refers to
    // must live as long as the pool. Init passes the manager's own template and node.
    pool.CreateObject = [&] { return Ref<T>(source.InstantiateInactive(parent).Require<T>()); };
    pool.Init(PoolSize);
}

} // namespace

struct CollectedResourcesManager::Icons {
    Sprite iconNone;
    Sprite iconSoftCurrency;
    Sprite iconHardCurrency;
    Sprite iconFame;
    Sprite iconExperience;
    Sprite iconVanityCase1;
    Sprite iconVanityCase2;
    Sprite iconVanityCase3;
    Sprite iconVanityCase4;
    Sprite iconPlatinumCards;
    VANTOR_FIELDS(iconNone, iconSoftCurrency, iconHardCurrency, iconFame, iconExperience, iconVanityCase1,
                  iconVanityCase2, iconVanityCase3, iconVanityCase4, iconPlatinumCards)
};

VANTOR_COMPONENT(CollectedResourcesManager);

CollectedResourcesManager::CollectedResourcesManager() : icons(std::make_unique<Icons>()) {}
// Defined here, where Icons is complete, because the unique_ptr has to delete it and the header
// only declares it.
CollectedResourcesManager::~CollectedResourcesManager() = default;

void CollectedResourcesManager::Expose(Bindings& bindings)
{
    // Lists the sprites beside the manager's own fields, although they live in a separate struct.
    icons->ListFields(bindings.fields);
    EXPOSE_FIELDS(iconTemplate, labelTemplate);
}

void CollectedResourcesManager::Init(bool)
{
    Fill(pool, iconTemplate, GetNode());
    Fill(labelPool, labelTemplate, GetNode());
    // Reported only after both pools are filled, so that whoever waits for this state can collect
    // at once.
    initializationState.Set(EManagerInitState::Initialized);
}

void CollectedResourcesManager::Collect(ECollectedResource resType, std::string_view resVal, Vec2 from, float rescale)
{
    // "3" gives three icons, "12" is cut to five and "$" falls back to one; "0" gives none, as the
    // loop in Launch does not run. The text is read here, so the routine does not hold a view of a
    // string that may be gone by its next step.
    StartRoutine(Launch(resType, std::min(ParseInt(resVal).value_or(1), MostIcons), from, rescale));
}

Routine CollectedResourcesManager::Launch(ECollectedResource kind, int count, Vec2 from, float rescale)
{
    const bool isCash = kind == ECollectedResource::SOFT_CURRENCY || kind == ECollectedResource::SOFT_CURRENCY_PT;
    // A rescale of 1, give or take rounding, stands for the kind's own size, so a caller cannot
    // ask for a size of exactly 1 this way.
    const float size = std::abs(rescale - 1) > 1e-6f ? rescale : CollectedResource::GetSizeForResource(kind);
    for (int i = 0; i < count; ++i) {
        // An empty pull ends the whole burst; the icons already under way fly on.
        const Ref<CollectedResource> icon = pool.Pull();
        if (!icon)
            co_return;
        icon->Setup(kind).SetupSprite(GetSpriteFor(kind)).SetupScale(size).PlayParticles(!isCash && count > 1);
        // A lone icon starts exactly at the given place, while several are scattered around it.
        icon->Collect(count == 1 ? from : from + Scatter(kind));
        // Five icons start over about 0.2 seconds, the last one 4 * 0.05 after the first.
        co_await Seconds(TimeBetweenIcons);
    }
}

void CollectedResourcesManager::CollectLabel(std::string_view val, Vec2 from)
{
    if (const auto label = labelPool.Pull())
        label->Setup(val).Collect(from);
}

void CollectedResourcesManager::CollectLabelForVip(std::string_view val, Vec2 from)
{
    if (const auto label = labelPool.Pull())
        label->SetupForVip(val).Collect(from);
}

void CollectedResourcesManager::CollectLabelForCard(std::string_view val, Vec2 from)
{
    // Runs before the new label is pulled and listed, so that it does not lift itself. With three
    // cards from one place, the first label is asked to rise two lines and the second one.
    for (const Ref<CollectedResourceLabel>& floating : cardLabels)
        floating->MakeRoomAt(from);
    if (const auto label = labelPool.Pull()) {
        label->Setup(val).Collect(from);
        cardLabels.push_back(label);
    }
}

void CollectedResourcesManager::CollectUpgrade(std::string_view val, Vec2 from)
{
    if (const auto label = labelPool.Pull())
        label->Setup(val).CollectUpgrade(from);
}

Vec2 CollectedResourcesManager::Beside(Vec2 place)
{
    // Shifts sideways only; the height stays as given.
    return place + Vec2{(Random::Value() - 0.5f) * WorldUnit, 0};
}

ECollectedResource CollectedResourcesManager::GetCollectedResourceFromLootTableItemType(ELootTableItemType type)
{
    using enum ECollectedResource;
    switch (type) {
    case ELootTableItemType::SC: return SOFT_CURRENCY;
    case ELootTableItemType::HC: return HARD_CURRENCY;
    case ELootTableItemType::Fame: return FAME;
    case ELootTableItemType::XP: return EXPERIENCE;
    case ELootTableItemType::PlatinumCards: return PLATINUM_CARDS;
    case ELootTableItemType::VanityCase_Lvl_1: return VANITY_CASE_1;
    case ELootTableItemType::VanityCase_Lvl_2: return VANITY_CASE_2;
    case ELootTableItemType::VanityCase_Lvl_3: return VANITY_CASE_3;
    case ELootTableItemType::VanityCase_Lvl_4: return VANITY_CASE_4;
    // Loot without an icon of its own becomes NONE, for which GetSpriteFor has iconNone.
    default: return NONE;
    }
}

const Sprite& CollectedResourcesManager::GetSpriteFor(ECollectedResource kind) const
{
    using enum ECollectedResource;
    switch (kind) {
    case SOFT_CURRENCY:
    case SOFT_CURRENCY_PT: return icons->iconSoftCurrency;
    case HARD_CURRENCY:
    case HARD_CURRENCY_PT: return icons->iconHardCurrency;
    case FAME: return icons->iconFame;
    case EXPERIENCE: return icons->iconExperience;
    case VANITY_CASE_1: return icons->iconVanityCase1;
    case VANITY_CASE_2: return icons->iconVanityCase2;
    case VANITY_CASE_3: return icons->iconVanityCase3;
    case VANITY_CASE_4: return icons->iconVanityCase4;
    case PLATINUM_CARDS: return icons->iconPlatinumCards;
    default: return icons->iconNone;
    }
}

void CollectedResourcesManager::AnnounceLanding(ECollectedResource kind) const
{
    using enum ECollectedResource;
    // The pairs hold pointers, so the callbacks are not copied. A kind missing from this list,
    // such as EXPERIENCE, lands without a call, and so does one whose callback has not been
    // assigned.
    for (const auto& [landed, animation] : {std::pair(SOFT_CURRENCY, &SCAnimation),
                                            {HARD_CURRENCY, &HCAnimation},
                                            {FAME, &FameAnimation},
                                            {SOFT_CURRENCY_PT, &PTSCAnimation},
                                            {HARD_CURRENCY_PT, &PTHCAnimation}})
        if (landed == kind && *animation)
            (*animation)();
}

void CollectedResourcesManager::Return(CollectedResource& icon)
{
    pool.Return(icon);
    icon.GetNode().SetActive(false);
}

void CollectedResourcesManager::Return(CollectedResourceLabel& label)
{
    // Has to leave the list before it can be pulled again, or the next card would lift a label
    // that now shows something else. For labels that were not started for a card this finds
    // nothing.
    std::erase_if(cardLabels, [&](const Ref<CollectedResourceLabel>& floating) { return floating.Get() == &label; });
    labelPool.Return(label);
    label.GetNode().SetActive(false);
}

} // namespace vantor
