/*
 * Holds the backend steps that do more than pass a call on: Google Play authenticates after
 * activation and can log each answer, while Game Center authenticates during Init.
 */
#include "services/achievements/AchievementBackend.h"

#include "engine/base/Log.h"

namespace vantor {

void AchievementBackendGooglePlayImpl::Complete(const std::string& id, const char* question)
{
    // Stays empty unless logging is on, which ReportProgress accepts.
    GamesService::Answer logAnswer;
    if (Log)
        logAnswer = [=](bool success) { Log::Info("Achievement {} {} {}", id, question, success); };
    platform.ReportProgress(id, 9999, std::move(logAnswer));
}

void AchievementBackendGooglePlayImpl::OnAwake()
{
    Log::Info("Android Backend Awake");
    platform.Activate(false);
}

void AchievementBackendGooglePlayImpl::AfterActivation()
{
    Log::Info("Android Backend AfterActivation");
    platform.Authenticate([](bool success) { Log::Info("{}", success ? "AchievementsOK" : "AchievementsFail"); });
}

bool AchievementBackendGameCenterImpl::_Init()
{
    // Authenticate calls its answer without testing it, so an empty function must not be passed.
    platform.Authenticate([](bool) {});
    return true;
}

} // namespace vantor
