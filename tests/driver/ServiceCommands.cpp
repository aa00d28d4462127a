// What arranges and checks the outside services.

#include "driver/Driver.h"
#include "engine/base/Strings.h"
#include "model/cloud/Connector.h"
#include "platform/push/PushService.h"
#include "platform/services/LocalService.h"

#include <algorithm>

namespace vantor {
namespace {

const Command service("service", [](Driver&, Words& words) {
    const std::string name = words.Next(), wanted = words.Next();
    // The mode is matched by its name in lower case, so the script has to write it that way.
    for (const EServiceMode mode : ValuesOf<EServiceMode>())
        if (ToLower(NameOf(mode)) == wanted)
            return LocalService::SetMode(name, mode);
    Fail("a service can work, fail, stall or cancel");
});

const Command login("login", [](Driver&, Words& words) { Connector::I()->AddFacebookTokenToCognito(words.Next()); });

const Command push("push", [](Driver&, Words& words) {
    const std::string sender = words.Next();
    // The first word names the sender, and the rest is passed on as it stands, without parsing.
    PushService::MessageReceived.Raise(sender, words.Rest());
});

// Looks for one recorded call with the right service and name whose details contain the wanted
// members. Further details are ignored, so a script names only those it cares about.
void ExpectCall(const Driver& driver, const std::string& service, Words& words)
{
    const std::string name = words.Next();
    const Json wanted = words.IsEmpty() ? Json() : Json::Parse(words.Rest());
    std::string seen;
    for (const Driver::ServiceCall& call : driver.calls) {
        if (call.service != service || call.name != name)
            continue;
        // With no wanted members this holds for any call of that name.
        if (std::ranges::all_of(wanted.Members(), [&](auto& one) { return call.details[one.first] == one.second; }))
            return;
        // Each near miss replaces the one before, so the message shows the latest.
        seen = ", but one has " + call.details.Dump();
    }
    Fail("there has been no such {}{}", name, seen);
}

const Command expectEvent("expect event", [](Driver& driver, Words& words) { ExpectCall(driver, "analytics", words); });

// The service is the first word; ExpectCall then reads the name and the details from the same
// words.
const Command expectCall("expect call", [](Driver& driver, Words& words) { ExpectCall(driver, words.Next(), words); });

} // namespace
} // namespace vantor
