/*
 * Starts the provider of the game's definition without a network and checks which definition it
 * ends up with. A test writes config.bytes, calls Start, and then reads CurrentConfig: a usable
 * cache wins, and a broken one leaves the shipped definition in place. Start also checks what must
 * hold in both cases, namely an answer before Init and a single callback after it.
 */
#include "core/startup/Service.h"
#include "platform/storage/DataFolder.h"
#include "support/DefinitionTest.h"

namespace vantor {
namespace {

class ConfigProviderManagerTest : public SceneTest {
protected:
    /// Starts a new scene's provider, which must call back once whatever it finds.
    void Start(std::string_view settings = R"({"useAWS": false})")
    {
        Restart();
        // The doubled braces are fmt's way to write a single one, so the settings land inside
        // {"ConfigProviderManager": ...}.
        Build(fmt::format(R"({{"ConfigProviderManager": {}}})", settings));
        EXPECT_TRUE(CurrentConfig().BuildingExists(0)) << "the shipped definition answers from the first frame";
        int calls = 0;
        ConfigProviderManager::Instance().Init([&] { ++calls; }, false, {});
        Step(4);
        EXPECT_EQ(calls, 1);
        EXPECT_NE(Service<ConfigProviderManager>::Value(), nullptr);
    }

    /// The shipped definition under another name, with a change.
    std::string Cached(const std::function<void(ConfigData&)>& change)
    {
        // Call this before writing a cache, or Start would load that cache and the copy would not
        // be of the shipped definition.
        Start();
        // A copy, so the change does not reach the definition in use.
        ConfigData document = CurrentConfig().Data();
        document.ID = "Cached";
        change(document);
        return ToJson(document).Dump();
    }
};

TEST_F(ConfigProviderManagerTest, AnOfflineStartUsesTheCacheWithItsGatesOpen)
{
    // Both gates are shut in the cache, so finding them open below is the work of the offline
    // start.
    DataFolder::Write("config.bytes", Cached([](ConfigData& document) {
                          document.shop.resize(1);
                          document.androidMaintenanceModeParameters.EnableMaintenanceMode = true;
                          document.andoidForceUpdateParameters = {"", 99000000, true};
                      }));
    Start();
    EXPECT_EQ(CurrentConfig().Data().ID, "Cached");
    EXPECT_EQ(CurrentConfig().Data().shop.size(), 1) << "a stored list replaces the built-in one";
    EXPECT_FALSE(CurrentConfig().GetMaintenaceModeEnabled());
    EXPECT_FALSE(CurrentConfig().GetForceUpdateEnabled());
}

TEST_F(ConfigProviderManagerTest, ABrokenCacheGivesWayToTheShippedDefinition)
{
    // The first four fail as text or as a document; the last two have the right shape but hold
    // values from which no definition can be built.
    const std::string caches[] = {
        "",
        R"({"ID": "Cached", "buildi)",
        R"({"ID": "Cached", "buildings": 7})",
        R"({"ID": "Cached"})",
        Cached([](ConfigData& document) { document.upgrades = {"Price"}; }),
        Cached([](ConfigData& document) { document.startSC = "ten"; }),
    };
    for (const std::string& cache : caches) {
        DataFolder::Write("config.bytes", cache);
        Start();
        EXPECT_TRUE(TakeError("ConfigProviderManager: ")) << cache;
        EXPECT_EQ(CurrentConfig().Data().ID, "Production");
        // The faulty file is left on disk as it was.
        EXPECT_EQ(DataFolder::Read("config.bytes"), cache);
    }
}

} // namespace
} // namespace vantor
