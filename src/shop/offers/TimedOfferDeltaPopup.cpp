/*
 * Holds one time-limited offer from the moment a message brings it until it is bought or its end
 * date comes. OnRecievedResources accepts a message and raises the offer, Update compares the
 * clock with the end date, and StartTransaction and EndOffer take the offer down. The flag
 * offerActive ties these together: it blocks new requests and messages, and the icon's visibility
 * is read from it, so it has to change before each icon toggle.
 */
#include "shop/offers/TimedOfferDeltaPopup.h"

#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "services/messages/RemoteMessage.h"
#include "ui/UIBasicActions.h"

#include <algorithm>

namespace vantor {

VANTOR_COMPONENT(TimedOfferDeltaPopup);

std::optional<TimedOfferParameters> TimedOfferParameters::Parse(const Json& messageParameters)
{
    const auto number = [&](std::string_view key) {
        // Text that is not a number becomes 0, which the test below treats as missing.
        return ParseInt(ParameterText(messageParameters[key])).value_or(0);
    };
    const int hours = number("timed_offer_duration");
    const int unixEnd = number("timed_offer_end_date");
    if (hours == 0 || unixEnd == 0)
        return std::nullopt;
    const DateTime now = DeviceClock::Now();
    // The end date is given in UTC, so the time left is measured in UTC and added to the device's
    // local time. With 24 hours of duration and an end date 5 hours away, the offer ends in 5
    // hours.
    const DateTime latest = now + (DateTime::UnixEpoch().AddSeconds(unixEnd) - DeviceClock::UtcNow());
    return TimedOfferParameters{hours, std::min(now.AddHours(hours), latest)};
}

void TimedOfferDeltaPopup::SendRequestToDelta()
{
    if (!offerActive)
        DeltaBasePopup::SendRequestToDelta();
}

void TimedOfferDeltaPopup::OnRecievedResources(const ImageMessage& message)
{
    const auto parsed = TimedOfferParameters::Parse(message.parameters);
    // A reply to an earlier request may come while an offer runs, and it must not replace that
    // offer.
    if (offerActive || !parsed || parsed->offerEndDate <= TimeManager::GetNow())
        return;
    // A Buy button that can't buy would stay until the end date.
    if (!Purchase(message.parameters))
        return Log::Warning("A timed offer names the unknown item {}", ParameterText(message.parameters["item"]));
    DeltaBasePopup::OnRecievedResources(message);
    parameters = *parsed;
    AddAction("buy", [this] { StartTransaction(); });
    offerActive = true;
    UIBasicActions::Instance().ToggleTimedOfferIcon();
    ShowImage();
}

void TimedOfferDeltaPopup::Update()
{
    if (offerActive && TimeManager::GetNow() >= parameters.offerEndDate)
        EndOffer();
}

void TimedOfferDeltaPopup::StartTransaction()
{
    if (!offerActive)
        return;
    DeltaBasePopup::StartTransaction();
    // Ending the offer clears offerActive, so a second press on the button returns at the test
    // above.
    EndOffer();
    CurrentModel().TimedOfferLastPurchase.Set(DeviceClock::UtcNow());
}

void TimedOfferDeltaPopup::EndOffer()
{
    offerActive = false;
    imageMessage->Close();
    UIBasicActions::Instance().ToggleTimedOfferIcon();
}

void UIBasicActions::ShowTimedOffer()
{
    TimedOfferDeltaPopup::Instance().ShowImage();
}

void UIBasicActions::ToggleTimedOfferIcon()
{
    // Without a popup in the scene the icon is hidden.
    const TimedOfferDeltaPopup* offer = TimedOfferDeltaPopup::FindInstance();
    timedOffersIcon->SetActive(offer && offer->offerActive);
}

} // namespace vantor
