/*
 * Sets up and tears down the world that a scene test runs in, and drives it frame by frame. Log
 * messages are collected from construction on, and an error still in the list when the fixture
 * goes fails the test. The scene comes last at the start and goes first at the end, so the folder,
 * settings and clock are there for its whole life.
 */
#include "support/SceneTest.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Worker.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Prefab.h"
#include "platform/http/Http.h"
#include "platform/services/LocalService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <filesystem>

namespace vantor {
namespace {

auto Containing(std::string_view text)
{
    return [text](const std::string& message) { return message.find(text) != std::string::npos; };
}

} // namespace

SceneTest::SceneTest() : dataFolder(testing::TempDir() + "vantor-" + Random::NewGuid())
{
    DataFolder::Open(dataFolder);
    Settings::Load();
    LocalService::ResetModes();
    Random::Seed(1);
    DeviceClock::Replace([this] { return now; });
    logWatch = Log::OnMessage().Subscribe([this](ELogLevel level, std::string_view message) {
        messages.emplace_back(message);
        if (level == ELogLevel::Error)
            errors.emplace_back(message);
    });
    scene.emplace();
}

SceneTest::~SceneTest()
{
    // Errors logged while the scene closes still count, as the list is checked afterwards.
    scene.reset();
    for (const std::string& error : errors)
        ADD_FAILURE() << "Unexpected error: " << error;
    // The clock's function holds this fixture, so it is removed before the fixture is gone.
    DeviceClock::Replace(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void SceneTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        Worker::WaitForAll(std::chrono::seconds(10));
        Http::WaitUntilIdle(std::chrono::milliseconds(200));
        now = now.AddSeconds(FrameTime);
        scene->Update(FrameTime);
        scene->EndFrame();
    }
}

Node& SceneTest::Build(std::string_view json)
{
    return Prefab::FromData(Json::Parse(json), "of the test").Instantiate(scene->Root());
}

void SceneTest::Restart()
{
    scene->Quit();
    // The new scene carries on with the same clock, messages and untaken errors.
    scene.emplace();
}

bool SceneTest::TakeError(std::string_view text)
{
    // Every match is removed, so one call excuses repeats of the same error.
    return std::erase_if(errors, Containing(text)) > 0;
}

bool SceneTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(messages, Containing(text));
}

} // namespace vantor
