#include "core/time/TimeManager.h"
#include "core/time/TranslatedTimeFormat.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "shop/offers/SpecialOffersManager.h"
#include "shop/offers/TimedOfferDeltaPopup.h"
#include "ui/controls/CommonSprite.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// An offer's place on the HUD, which the hub shows while the offer is open. It pulses and counts down.
class OfferIconPresenter : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(timer, image, flash, min, max); }

private:
    virtual DateTime End() const = 0;

    // Without a special offer to borrow a picture from, the icon keeps its own.
    void OnEnable() override
    {
        if (const auto& offer = SpecialOffersManager::Instance().ActualSpecialOffer)
            image->sprite = CommonSprite::For(offer->MainOffer.TypeRaw);
        StartRoutine(CountDown());
        StartRoutine(Pulse());
    }

    Routine CountDown()
    {
        while (true) {
            timer->Set(TranslatedTimeFormat::HM(End() - TimeManager::GetNow()));
            co_await Seconds(0.5f);
        }
    }

    Routine Pulse()
    {
        flash->SetScale(min);
        while (true)
            co_await Tween::Chain(Tween::ScaleTo(flash, max, 0.3f), Tween::ScaleTo(flash, min, 0.3f), Tween::Wait(1));
    }

    Ref<Text> timer;
    Ref<Image> image;
    Ref<Node> flash;
    float min = 1;
    float max = 1.3f;
};

class SpecialOfferIconPresenter final : public OfferIconPresenter {
    DateTime End() const override { return SpecialOffersManager::Instance().EndOfOffer(); }
};

class TimedOfferIconPresenter final : public OfferIconPresenter {
    DateTime End() const override { return TimedOfferDeltaPopup::Instance().parameters.offerEndDate; }
};

VANTOR_COMPONENT(SpecialOfferIconPresenter);
VANTOR_COMPONENT(TimedOfferIconPresenter);

} // namespace vantor
