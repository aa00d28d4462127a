/*
 * Fills a card's view from its model and passes the outcome of the drag on under the card's ID.
 * The callbacks read ID when they fire, so a view that Init has filled again reports its new card.
 */
#include "events/party/PartyTimeCardPresenter.h"

#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "events/party/CardModel.h"
#include "ui/art/ResourcesManager.h"

namespace vantor {

VANTOR_COMPONENT(PartyTimeCardPresenter);

void PartyTimeCardPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(frameNames, Stars, Backgorund, Photo, Frame, dragScript);
}

void PartyTimeCardPresenter::OnCreate()
{
    dragScript->OnDecisionAction = [this](bool accept, Vec2 position) {
        if (OnCardDecisionAction)
            OnCardDecisionAction(ID, accept, position);
    };
    dragScript->DestroyAction = [this] {
        GetNode().SetActive(false);
        if (DestroyPresenterAction)
            DestroyPresenterAction(ID);
    };
}

void PartyTimeCardPresenter::Init(const CardModel& card)
{
    ID = card.ID;
    ActivateStars(card.Stars);
    // A tier with a value of 2 or less takes the first name, 3 the second; at() throws when the
    // list is too short.
    const Prefab frame = Prefab::Load("Prefabs/VIP/" + frameNames.at(std::max(static_cast<int>(card.Tier) - 2, 0)));
    Backgorund->sprite = FromJson<Sprite>(frame.Data()["Image"]["sprite"]);
    // Tilts neighbours differently, in steps of 2: ID 7 gives 4.
    Frame->SetRotation(static_cast<float>(ID % 5 * 2));
    ResourcesManager::Instance().LoadVipImage(card.VipID, true,
                                              Guard([this](const Sprite& photo) { Photo->sprite = photo; }));
    GetNode().SetActive(true);
}

void PartyTimeCardPresenter::ActivateStars(int starsNumber) const
{
    // With 3 stars, the first three children see 3, 2 and 1 and light up; the rest see 0 or less.
    for (const auto& star : Stars->Children())
        star->SetActive(starsNumber-- > 0);
}

} // namespace vantor
