/*
 * Brings up the settings, the data folder and the window, then plays a scene until it asks to
 * quit. Run builds the scene and shows a finished picture before it opens the audio device, then
 * polls, plays a frame and sleeps in turn. Frame also works without Run, but only between Start
 * and Stop, because it uses the scene unchecked.
 */
#include "app/Game.h"

#include "core/startup/AppData.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace vantor {
namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

/// After a stall, animations go on from where they were instead of jumping.
constexpr float LongestFrame = 0.25f;

} // namespace

Game::Game(const LaunchOptions& options, EDisplay display)
{
    ChooseScene(options.editor);
    Settings::Load(options.settingsFile);
    // Applied after the file, so that the command line wins over it.
    if (options.developer)
        Settings::Apply(Json::Object({{"developer", true}}));
    DataFolder::Open(options.dataDir.empty() ? DataFolder::DefaultLocation() : options.dataDir);
    window.emplace(std::string(AppData::ProductName), options.width, options.height, display == EDisplay::OffScreen);
    Texture::Prefetching = display == EDisplay::Window;
}

void Game::Start()
{
    scene.emplace().Load(sceneTemplate);
}

// Does nothing when no scene is up, so a second call is harmless.
void Game::Stop()
{
    if (scene)
        scene->Quit();
    scene.reset();
}

void Game::Run()
{
    subscriptions.Watch(window->CloseRequested, [this] { scene->RequestQuit(); });
    subscriptions.Watch(window->MinimisedChanged, [this](bool minimised) {
        audio->SetPaused(minimised);
        minimised ? scene->Pause() : scene->Resume();
    });

    // The first picture is whole, and comes before anything that it does not need.
    Start();
    scene->SettleLayout();
    Texture::FinishLoading();
    Draw();
    Log::Info("Showing the first picture");
    audio.emplace();
    window->SetIcon("window/icon");
    window->KeepScreenAwake(scene->keepsScreenAwake);

    for (Clock::time_point last = Clock::now(); !scene->IsQuitRequested();) {
        window->Poll(input);
        const Clock::time_point now = Clock::now();
        // The clock moves on before the check below, so time spent minimised is not handed to the
        // next frame played.
        const float seconds = FloatSeconds(now - std::exchange(last, now)).count();
        if (window->IsMinimised())
            continue;
        Frame(std::min(seconds, LongestFrame), true);
        audio->Update();
        // Sleeps for what is left of the frame: at 60 frames a second, 5 ms of work leaves 11.7
        // ms. After a slow frame the rest is negative and the sleep returns at once.
        std::this_thread::sleep_for(FloatSeconds(1.f / scene->targetFrameRate) - (Clock::now() - now));
    }
    Stop();
}

void Game::Frame(float seconds, bool draw)
{
    input.Dispatch();
    scene->Update(seconds);
    if (draw)
        Draw();
    scene->EndFrame();
}

void Game::Draw()
{
    if (const Camera* camera = Camera::FindInstance()) {
        Renderer::Instance().Paint(*camera);
        Renderer::Instance().Present(camera->background);
    }
}

} // namespace vantor
