/*
 * Tells the player how many rewards are waiting and passes on to their opening. GiftsManager asks
 * for the popup through AddShowGiftsPopupToQueue, which queues a call to ShowGiftsPopup. The
 * collect button then hands over to GiftsManager, which owns the rewards throughout; the popup
 * only reads their number.
 */
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "shop/gifts/GiftsManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/effects/EmitParticleEventHandler.h"
#include "ui/localization/Texts.h"

namespace vantor {

/// Announces the gifts that are waiting, and leads to their opening.
class GiftsClaimPopupPresenter final : public PopupOf<EPopupsType::GiftsClaimPopup> {
public:
    void FillPopup()
    {
        congratulationsLabel->Set(GetTextOrReturnKeyFromLockit(CongratluationsTextLockit) + " " +
                                  GetTextOrReturnKeyFromLockit(RewardTextLockit));
        // Counts rewards and not gifts: one gift whose loot table yields three usable items shows
        // 3.
        giftsAmountLabel->Set(std::to_string(GiftsManager::Instance().RewardCount()));
        Open();
        particleEventHandler->EmitParticle(0);
        particleEventHandler->EmitParticle(1);
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(congratulationsLabel, giftsAmountLabel, particleEventHandler);
        EXPOSE_METHODS(OnButtonClickGiftsCollect);
    }

private:
    static constexpr std::string_view CongratluationsTextLockit = "HEADER_GIFT_CLAIM_POPUP";
    static constexpr std::string_view RewardTextLockit = "DES_GIFT_CLAIM_POPUP";

    void OnButtonClickGiftsCollect()
    {
        // Does nothing if a box is already open or no rewards are left; the popup is hidden in
        // either case.
        GiftsManager::Instance().OpenGiftScene();
        HidePopup();
    }

    Ref<Text> congratulationsLabel;
    Ref<Text> giftsAmountLabel;
    Ref<EmitParticleEventHandler> particleEventHandler;
};

VANTOR_COMPONENT(GiftsClaimPopupPresenter);

void UIBasicActions::AddShowGiftsPopupToQueue()
{
    Enqueue({GiftsClaimPopupPresenter::Type}, [this] { ShowGiftsPopup(); });
}

void UIBasicActions::ShowGiftsPopup()
{
    OpenAlone<GiftsClaimPopupPresenter>();
}

} // namespace vantor
