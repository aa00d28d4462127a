/*
 * Plays the identity service with ids made on the device and links kept in the preferences. Both
 * requests go through Ask, which does the work only when the service is set to Work and otherwise
 * answers with an error, or not at all when stalled.
 */
#include "platform/identity/LocalIdentity.h"

#include "engine/base/Random.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"

#include <fmt/core.h>
#include <zlib.h>

namespace vantor {
namespace {

const LocalService service("identity");

std::string NewId()
{
    return "local:" + Random::NewGuid();
}

/// Tells logins apart without keeping their tokens.
std::string LoginKey(const std::string& provider, const std::string& token)
{
    const auto* bytes = reinterpret_cast<const Bytef*>(token.data());
    return fmt::format("Identity.login.{}.{:08x}", provider, crc32_z(0, bytes, token.size()));
}

std::string LinkedKey(const std::string& id)
{
    return "Identity.linked." + id;
}

} // namespace

LocalIdentity::LocalIdentity() : CloudIdentity("Identity")
{
    if (service.Mode() == EServiceMode::Work)
        EnsureId();
}

void LocalIdentity::GetIdentityId(Answer answer)
{
    Ask("GetId", std::move(answer), &LocalIdentity::EnsureId);
}

void LocalIdentity::GetCredentials(Answer answer)
{
    Ask("GetCredentials", std::move(answer), &LocalIdentity::LinkLogins);
}

void LocalIdentity::Ask(std::string_view call, Answer answer, void (LocalIdentity::*work)())
{
    service.Ask(call, Json::Object(), Guard([=, this](EServiceMode outcome) {
                    const CloudError error("The identity service is unavailable");
                    if (outcome == EServiceMode::Work)
                        (this->*work)();
                    answer(outcome == EServiceMode::Work ? nullptr : &error);
                }));
}

void LocalIdentity::EnsureId()
{
    // Adopting the id it already has changes nothing on disk, but makes it count as cached again
    // after Clear.
    Adopt(Id().empty() ? NewId() : Id());
}

void LocalIdentity::LinkLogins()
{
    EnsureId();
    for (const auto& [provider, token] : Logins) {
        const std::string key = LoginKey(provider, token);
        // A known login brings back its owner. A new one takes the current id if that has no login
        // yet, and a fresh id otherwise: with A current, login X gets A, then login Y gets B, and
        // X later leads back to A.
        const std::string owner = Preferences::GetText(key, Preferences::Has(LinkedKey(Id())) ? NewId() : Id());
        Preferences::Set(key, owner);
        Preferences::Set(LinkedKey(owner), 1);
        Adopt(owner);
    }
}

} // namespace vantor
