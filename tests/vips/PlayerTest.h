/*
 * Builds a small scene with the managers, an indicator and a place for popups, and gives derived
 * tests short ways to reach the VIP manager and the player's cards. SetUp must finish before these
 * are used, since they go through the managers that the scene creates.
 */
#pragma once

#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "model/ModelManager.h"
#include "support/SceneTest.h"
#include "vips/VIPManager.h"

namespace vantor {

/// The shipped definition and a new player, with the managers that VIPs and levels need but no city.
class PlayerTest : public SceneTest {
protected:
    void SetUp() override
    {
        game = Build(R"({"children": [
            {"InitGameBehaviour": {
                "initQueue": [{"ConfigProviderManager": {}}, {"ModelManager": {}}],
                "spawnAlways": [{"VIPManager": {}}, {"ExperienceManager": {}}, {"CustomizationManager": {}},
                                {"LootTablesManager": {}}, "Prefabs/Map/FlyOuts", {"UIManager": {}},
                                {"ResourcesManager": {}}, {"TimeManager": {}}]}},
            {"Camera": {}, "CameraLayerTool": {}},
            {"use": "Prefabs/Vips/Indicator"},
            {"name": "Popups", "UIBasicActions": {"parentForPopups": "."}}]})");
        Wait(0.2f);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // managers that are not ready.
        ASSERT_TRUE(InitGameBehaviour::AllManagersInitialized.Value());
    }

    static VIPManager& Vips() { return VIPManager::Instance(); }
    // The result of FindVip is dereferenced unchecked, so the ID has to be one that it finds.
    static const VIPData& Vip(std::string_view id) { return *Vips().FindVip(id); }
    static Property<BigNumberModel>& Cards() { return CurrentModel().PlatinumCards; }

    Ref<Node> game;
};

} // namespace vantor
