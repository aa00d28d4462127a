#pragma once

#include "events/party/DraggingComponent.h"

namespace vantor {

class Image;
struct CardModel;

/// The view of one card: a VIP in the frame of a tier, with stars. It is filled again after it has flown off.
class PartyTimeCardPresenter final : public Component {
public:
    int ID = 0;
    std::function<void(int id, bool accepted, Vec2 position)> OnCardDecisionAction;
    std::function<void(int id)> DestroyPresenterAction;

    void Init(const CardModel& card);
    void SetPreviousCardState(CardState state) { dragScript->PreviousCardState = state; }

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void ActivateStars(int starsNumber) const;

    /// The two lowest tiers share the first.
    std::vector<std::string> frameNames;
    /// Its children are the marks.
    Ref<Node> Stars;
    Ref<Image> Backgorund;
    Ref<Image> Photo;
    Ref<Node> Frame;
    Ref<DraggingComponent> dragScript;
};

} // namespace vantor
