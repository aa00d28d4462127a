#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/SceneInstance.h"
#include "services/messages/DeltaBasePopup.h"

namespace vantor {

struct TimedOfferParameters {
    /// Hours.
    int offerDuration = 0;
    DateTime offerEndDate;

    /// The offer runs for its duration from now, but not past its end date. Nothing when either is missing or 0.
    static std::optional<TimedOfferParameters> Parse(const Json& messageParameters);
};

/// An offer that the analytics service decides on. It is not saved, and no other is asked for while it runs.
class TimedOfferDeltaPopup final : public DeltaBasePopup, public SceneInstance<TimedOfferDeltaPopup> {
public:
    TimedOfferDeltaPopup() : DeltaBasePopup(DecisionPoint::timed_offer) {}

    TimedOfferParameters parameters;
    bool offerActive = false;

    void SendRequestToDelta() override;
    void EndOffer();

private:
    void Update() override;
    void OnRecievedResources(const ImageMessage& message) override;
    void StartTransaction() override;
};

} // namespace vantor
