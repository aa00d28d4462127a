/*
 * Keeps the current id in memory and in the preferences, writing it when it changes.
 */
#include "platform/identity/CloudIdentity.h"

#include "platform/storage/Preferences.h"

namespace vantor {

CloudIdentity::CloudIdentity(std::string key) : preferenceKey(std::move(key)), id(Preferences::GetText(preferenceKey))
{
}

void CloudIdentity::Clear()
{
    Logins.clear();
    cleared = true;
}

void CloudIdentity::Adopt(const std::string& newId)
{
    cleared = false;
    if (newId == id)
        return;
    const std::string oldId = std::exchange(id, newId);
    Preferences::Set(preferenceKey, id);
    // The first id replaces nobody's, so it raises no event.
    if (!oldId.empty())
        IdentityChanged.Raise(oldId, newId);
}

} // namespace vantor
