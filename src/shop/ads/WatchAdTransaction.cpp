/*
 * Carries one rewarded video from its start to its result. Start creates a wrapper and binds it,
 * and the wrapper then listens to the events of AdsManager and writes the result into the
 * transaction. Whatever the result is, the wrapper stops listening afterwards; a success also
 * gives the extra cases of the offers now active.
 */
#include "shop/ads/WatchAdTransaction.h"

#include "map/flyouts/CollectedResourcesManager.h"
#include "model/ModelManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/sound/OptionsManager.h"

namespace vantor {
namespace {

void GiveCases(int count)
{
    // The model is changed directly, and the flyout then shows the amount collected.
    CurrentModel().VanityCaseLv1Amount += count;
    CollectedResourcesManager::Instance().Collect(ECollectedResource::VANITY_CASE_1, std::to_string(count), {});
}

/// What any successful video pays, whatever it was watched for.
void GiveExtraReward()
{
    // The two conditions are independent: with the offer and the weekend deal both active, a video
    // gives 1 + 2 = 3 cases, in two flyouts.
    if (CurrentModel().SpecialOfferChestAfterAdsActive.Value())
        GiveCases(1);
    if (CurrentModel().GetActiveBrandDeal() == EBrandDealType::WeekendDeal)
        GiveCases(2);
}

class AdTransactionWrapper final : public ITransactionWrapper, Owner {
public:
    void BindTransaction(ITransaction& transaction) override
    {
        // The cast throws std::bad_cast for any other kind of transaction, as MovieFinished exists
        // only on this one.
        Transaction = &dynamic_cast<WatchAdTransaction&>(transaction);
        Watch(transaction.RequestTransactionStart, [this] { Transaction_RequestTransactionStart(); });
        Watch(transaction.Outcome(), [this] { OnTransactionFinished(); });
    }

private:
    void Transaction_RequestTransactionStart()
    {
        OptionsManager::Instance().HandleAdStart();
        // The events are static and shared by all videos, so they are watched only from the start
        // of this one. All watches must be in place before ShowRewardedAd, which can raise the
        // error before it returns.
        Watch(AdsManager::RaiseCancelled, [this] { Transaction->Result.Set(ETransactionResult::Cancelled); });
        Watch(AdsManager::RaiseError, [this] { Transaction->Result.Set(ETransactionResult::Error); });
        Watch(AdsManager::RaiseSuccess, [this] { Manager_RaiseSuccess(); });
        Watch(AdsManager::RaiseFinished, [this] { Transaction->MovieFinished.Set(true); });
        Transaction->MovieFinished.Set(false);
        AdsManager::Instance().ShowRewardedAd();
    }

    void Manager_RaiseSuccess() const
    {
        Transaction->Result.Set(ETransactionResult::Success);
        GiveExtraReward();
    }

    // Runs for success, cancellation and error alike, and ends the watches so that a later video
    // cannot change this result.
    void OnTransactionFinished()
    {
        OptionsManager::Instance().HandleAdFinished();
        EndSubscriptions();
    }

    WatchAdTransaction* Transaction = nullptr;
};

} // namespace

std::unique_ptr<ITransactionWrapper> TransactionTools::CreateWrapper(const WatchAdTransaction&)
{
    return std::make_unique<AdTransactionWrapper>();
}

void WatchAdTransaction::Start()
{
    wrapper = TransactionTools::CreateWrapper(*this);
    // Binding comes before the raise, since the wrapper is what answers the start request.
    wrapper->BindTransaction(*this);
    RequestTransactionStart.Raise();
}

void WatchAdTransaction::Dispose()
{
    // The wrapper goes first, so that it no longer listens when the transaction's own subscribers
    // are dropped.
    wrapper.reset();
    RequestTransactionStart.DropSubscribers();
    Result.DropSubscribers();
    MovieFinished.DropSubscribers();
}

} // namespace vantor
