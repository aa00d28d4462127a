#pragma once

#include "shop/ads/ITransaction.h"

#include <memory>

namespace vantor {

/// One rewarded video. It owns its wrapper, so that a disposed transaction hears nothing of later videos.
class WatchAdTransaction final : public ITransaction {
public:
    /// The name only tells the reader what the video is for.
    explicit WatchAdTransaction(std::string_view) {}

    /// True from the reward on, which is before the video closes.
    Property<bool> MovieFinished;

    void Start() override;
    void Dispose();

private:
    std::unique_ptr<ITransactionWrapper> wrapper;
};

namespace TransactionTools {
std::unique_ptr<ITransactionWrapper> CreateWrapper(const WatchAdTransaction& transaction);
} // namespace TransactionTools

} // namespace vantor
