#pragma once

#include "engine/base/Enum.h"
#include "engine/reactive/Event.h"
#include "engine/serial/Json.h"

namespace vantor {

VANTOR_ENUM(EServiceMode, Work, Fail, Stall, Cancel);

/// What the local stand-ins for outside services share: they answer on a later frame, can be made to misbehave, and
/// keep a journal of their calls in "services.jsonl". No secret belongs in a call's details. Main thread only.
///
///     const LocalService store("store");
///     store.Ask("Purchase", Json::Object({{"product", id}}), [=](EServiceMode outcome) { … });
class LocalService {
public:
    /// Raised with the service, the call and its details.
    static inline Event<std::string_view, std::string_view, Json> Called;

    /// Makes the name known; define each service once, at namespace scope.
    explicit LocalService(std::string name);

    /// Throws for a name that no service has.
    static void SetMode(const std::string& name, EServiceMode mode);
    static void ResetModes();

    EServiceMode Mode() const;
    /// A call that has no answer.
    void Note(std::string_view call, const Json& details = Json::Object()) const;
    /// `answer` gets the mode in which the call was made, on a later frame. A stalled service never answers.
    void Ask(std::string_view call, const Json& details, std::function<void(EServiceMode)> answer) const;

private:
    std::string name;
};

} // namespace vantor
