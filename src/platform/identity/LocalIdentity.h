#pragma once

#include "platform/identity/CloudIdentity.h"

namespace vantor {

/// An identity that the device gives itself, as the service "identity". Each login has one identity, and each
/// identity one login.
class LocalIdentity final : public CloudIdentity {
public:
    LocalIdentity();

    void GetIdentityId(Answer answer) override;
    void GetCredentials(Answer answer) override;

private:
    void Ask(std::string_view call, Answer answer, void (LocalIdentity::*work)());
    void EnsureId();
    void LinkLogins();
};

} // namespace vantor
