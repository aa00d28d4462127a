#pragma once

#include "engine/reactive/Owner.h"
#include "engine/serial/Record.h"

#include <deque>
#include <optional>

namespace vantor {

/// The gifts that wait for one player.
struct FacebookGifts {
    static constexpr std::string_view TableName = "FacebookGifts";

    std::string ID;
    /// The senders, each at most once.
    std::vector<std::string> GiftsSendToMe;
    VANTOR_FIELDS(ID, GiftsSendToMe)
};

/// Visits gift records one after another, so that no visit reads what an earlier one has yet to write.
class GiftPost final : public Owner {
public:
    using Record = std::optional<FacebookGifts>;

    /// The record is saved if `visit` has changed it. A record that cannot be loaded is logged, and not visited.
    void Visit(std::string recipient, std::function<void(Record&)> visit, std::function<void()> onFailure = {});
    /// `onArrival` runs even when the sender's last gift is still waiting.
    void Deliver(const std::string& sender, const std::string& recipient, std::function<void()> onArrival = {});

private:
    struct Errand {
        std::string recipient;
        std::function<void(Record&)> visit;
        std::function<void()> onFailure;
    };

    void RunFirst();
    void OnLoaded(const Record& stored);
    void Finish();

    std::deque<Errand> errands;
};

} // namespace vantor
