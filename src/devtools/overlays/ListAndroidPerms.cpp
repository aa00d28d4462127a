/*
 * Goes through a fixed table of permission names at start-up and logs one line for each. Entries
 * that carry an EPermission are looked up with Permissions::IsGranted; the others are reported as
 * forbidden without a lookup.
 */
#include "core/startup/ManagerBase.h"
#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "platform/device/Permissions.h"

namespace vantor {
namespace {

struct RuntimePermission {
    std::string_view name;
    /// Empty for those that the game never asks for, and so never has.
    std::optional<EPermission> permission{};
};

constexpr RuntimePermission RuntimePermissions[] = {
    {"ACCESS_COARSE_LOCATION"},
    {"ACCESS_FINE_LOCATION"},
    {"ADD_VOICEMAIL"},
    {"BODY_SENSORS"},
    {"CALL_PHONE"},
    {"CAMERA"},
    {"GET_ACCOUNTS"},
    {"PROCESS_OUTGOING_CALLS"},
    {"READ_CALENDAR"},
    {"READ_CALL_LOG"},
    {"READ_CONTACTS"},
    {"READ_EXTERNAL_STORAGE", EPermission::ReadExternalStorage},
    {"READ_PHONE_STATE"},
    {"READ_SMS"},
    {"RECEIVE_MMS"},
    {"RECEIVE_SMS"},
    {"RECEIVE_WAP_PUSH"},
    {"RECORD_AUDIO"},
    {"SEND_SMS"},
    {"USE_SIP"},
    {"WRITE_CALENDAR"},
    {"WRITE_CALL_LOG"},
    {"WRITE_CONTACTS"},
    {"WRITE_EXTERNAL_STORAGE", EPermission::WriteExternalStorage},
};

} // namespace

/// Logs which of a phone's permissions the game has.
class ListAndroidPerms final : public ManagerBase {
public:
    void Init(bool) override
    {
        // Set before the loop, as nothing in the listing decides whether this manager counts as
        // initialized.
        initializationState.Set(EManagerInitState::Initialized);
        for (const auto& [name, permission] : RuntimePermissions) {
            // The optional is tested first, so it is dereferenced only when it holds a value.
            // CAMERA has none and is logged as forbidden.
            const bool granted = permission && Permissions::IsGranted(*permission);
            Log::Info("<ANDROID_PERMISSION> {} is {}", name, granted ? "granted" : "forbidden");
        }
    }
};

VANTOR_COMPONENT(ListAndroidPerms);

} // namespace vantor
