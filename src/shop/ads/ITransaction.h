#pragma once

#include "engine/base/Enum.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Stream.h"

namespace vantor {

VANTOR_ENUM(ETransactionResult, Ongoing, Success, Cancelled, Error);

/// An operation that completes later. Watch its result first, and then start it; destroying it disposes of it.
class ITransaction {
public:
    virtual ~ITransaction() = default;

    Event<> RequestTransactionStart;
    Property<ETransactionResult> Result;

    virtual void Start() = 0;

    /// Fires once the transaction has ended, with whether it succeeded.
    Stream<bool> Outcome() const
    {
        return Observe(Result)
            .Where([](ETransactionResult result) { return result != ETransactionResult::Ongoing; })
            .Select([](ETransactionResult result) { return result == ETransactionResult::Success; });
    }
};

/// Performs a transaction.
class ITransactionWrapper {
public:
    virtual ~ITransactionWrapper() = default;
    virtual void BindTransaction(ITransaction& transaction) = 0;
};

} // namespace vantor
