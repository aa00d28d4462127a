/*
 * Declares the component that stands between the game and its achievement backend. The public
 * calls go straight to the backend, and the private ones choose it and bind the rules.
 */
#pragma once

#include "engine/scene/Component.h"
#include "services/achievements/AchievementBackend.h"

namespace vantor {

class ConfigProviderManager;
class ModelManager;
struct MapPlotData;

/// Watches the player's progress, and reports an achievement whenever its rule holds. Reached through its `Service`.
class AchievementsManager final : public Component {
public:
    void ShowAchievementsUI() { backend->ShowAchievementsUI(); }
    void ReportAchievement(const std::string& id) { backend->UnlockAchievement(id); }
    void IncrementAchievement(const std::string& id, int steps) { backend->IncrementAchievement(id, steps); }

    // Gives false, and binds nothing, when either pointer is null.
    bool BindReporters(ModelManager* modelProv, const ConfigProviderManager* configProv);

private:
    void OnCreate() override;
    void Start() override;

    std::unique_ptr<IAchievementBackend> ObtainAchievementBackend();
    Routine StartUp();
    void ReportFrom(const Property<int>& value, int least, const char* id);
    void BindPlot(const MapPlotData& plot, const int& rebuilds);

    // Declared before the backend, which refers to it: members are destroyed in reverse order, so
    // the reference holds to the end.
    GamesService platform;
    std::unique_ptr<IAchievementBackend> backend = std::make_unique<AchievementNullBackend>();
};

} // namespace vantor
