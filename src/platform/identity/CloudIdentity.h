#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Owner.h"
#include "platform/cloud/ICloudTables.h"

#include <map>

namespace vantor {

/// Who the player is to the cloud. The id is kept on disk; logins are not. Answers come on a later frame.
class CloudIdentity : public Owner {
public:
    /// Gets null on success, after which `Id` is known.
    using Answer = std::function<void(const CloudError*)>;

    /// With the old id and the new one: a login belonged to another identity.
    Event<std::string, std::string> IdentityChanged;
    /// Tokens by provider. They are never logged.
    std::map<std::string, std::string> Logins;

    /// Empty until the first answer on this device.
    const std::string& Id() const { return id; }

    virtual void GetIdentityId(Answer answer) = 0;
    /// Links the logins to this identity, or changes to the one that they already have.
    virtual void GetCredentials(Answer answer) = 0;
    /// Forgets the logins, and has the next request find the identity anew. `Id` holds until that succeeds.
    void Clear();

protected:
    explicit CloudIdentity(std::string preferenceKey);

    bool IsCached() const { return !id.empty() && !cleared; }
    void Adopt(const std::string& newId);

private:
    std::string preferenceKey;
    std::string id;
    bool cleared = false;
};

} // namespace vantor
