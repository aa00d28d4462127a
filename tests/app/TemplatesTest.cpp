#include "engine/scene/Prefab.h"
#include "engine/serial/Resources.h"
#include "support/SceneTest.h"

namespace vantor {
namespace {

using TemplatesTest = SceneTest;

// A template with parameters is a part, and is built through those that use it.
TEST_F(TemplatesTest, EveryShippedTemplateBuilds)
{
    Node& bench = Build(R"({"active": false})");
    int built = 0;
    for (const char* folder : {"Kit", "Prefab", "Prefabs", "Scenes"}) {
        for (const std::string& file : Resources::List(folder)) {
            if (!file.ends_with(".json") || Resources::ReadJson(file).Has("params"))
                continue;
            EXPECT_NO_THROW(Prefab::Load(file.substr(0, file.size() - 5)).Instantiate(bench).Destroy()) << file;
            Step();
            ++built;
        }
    }
    EXPECT_GT(built, 0);
}

} // namespace
} // namespace vantor
