#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "services/achievements/GamesService.h"

namespace vantor {

/// Tries out signing in to the platform's games service, and its screen of achievements.
class TestAchievements final : public Component {
public:
    void OnClickLogin()
    {
        platform.Authenticate(
            [](bool success) { Log::Info("{}", success ? "ACHIEVEMENTS_AUTH" : "ACHIEVEMETNS_ERR"); });
    }

    void OnClickShowUI() { platform.ShowAchievementsUI(); }

    void Expose(Bindings& bindings) override { EXPOSE_METHODS(OnClickLogin, OnClickShowUI); }

private:
    void Start() override { platform.Activate(true); }

    GamesService platform;
};

VANTOR_COMPONENT(TestAchievements);

} // namespace vantor
