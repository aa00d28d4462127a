/*
 * Builds the shipped templates that take no parameters one after another under an inactive node,
 * and looks up the resource named in each row of the art tables. A template or picture that is
 * missing or broken then fails here, with its name in the message.
 */
#include "engine/scene/Prefab.h"
#include "engine/serial/Resources.h"
#include "support/SceneTest.h"
#include "ui/art/ArtNames.h"

namespace vantor {
namespace {

using TemplatesTest = SceneTest;

// A template with parameters is a part, and is built through those that use it.
TEST_F(TemplatesTest, EveryShippedTemplateBuilds)
{
    Node& bench = Build(R"({"active": false})");
    int built = 0;
    for (const char* folder : {"Kit", "Prefabs", "Scenes"}) {
        for (const std::string& file : Resources::List(folder)) {
            if (!file.ends_with(".json") || Resources::ReadJson(file).Has("params"))
                continue;
            // Load wants the name without its ending, so the five characters of ".json" are cut
            // off.
            EXPECT_NO_THROW(Prefab::Load(file.substr(0, file.size() - 5)).Instantiate(bench).Destroy()) << file;
            Step();
            ++built;
        }
    }
    // Without this, folders that list nothing would let the test pass.
    EXPECT_GT(built, 0);
}

TEST_F(TemplatesTest, EveryListedPieceOfArtIsShipped)
{
    const auto expectShipped = [](const auto& table) {
        for (const auto& [value, names] : table)
            EXPECT_TRUE(Prefab::Exists(names.resource)) << names.resource;
    };
    expectShipped(ArtNames);
    expectShipped(ShopItemNames);
    expectShipped(CashBonusesIconNames);
    expectShipped(BrandDealIconNames);
    expectShipped(PopupNames);
    expectShipped(MapsNames);
}

} // namespace
} // namespace vantor
