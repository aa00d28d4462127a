// Each measure plays the commands that follow it on its line, with every frame drawn.

#include "Report.h"
#include "engine/base/Counters.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/serial/Files.h"
#include "map/MapPresenter.h"

#include <SDL_render.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vantor {
namespace {

// Two frames at 75 a second last 2 * 1000 / 75 = 26.7 ms, the budget of "measure stall".
constexpr double TwoFrames = 2 * 1000.0 / 75;

template <class Work>
double Milliseconds(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the times by value, so sorting leaves the caller's list in frame order. The index is cut
// down to a whole number: for 200 times, 0.99 * 199 = 197.01 picks index 197, and a fraction of 1
// picks the longest. There must be at least one time.
double Percentile(std::vector<double> times, double fraction)
{
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1)));
}

/// Reading a pixel back waits until the picture has really been drawn.
void AwaitDevice()
{
    const SDL_Rect corner{0, 0, 1, 1};
    Rgba pixel;
    SDL_RenderReadPixels(Renderer::Instance().Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

/// The same triangles through SDL alone.
void DrawBare(const Painter& painter)
{
    SDL_Renderer* device = Renderer::Instance().Device();
    SDL_RenderClear(device);
    // The painter's vertices go to SDL without conversion, so their layout must match SDL_Vertex.
    // A batch without a texture passes null, which SDL draws in plain vertex colours.
    for (const Painter::Batch& batch : painter.Batches())
        SDL_RenderGeometry(device, batch.brush.texture ? batch.brush.texture->Acquire(batch.brush.variant) : nullptr,
                           reinterpret_cast<const SDL_Vertex*>(&painter.Vertices()[batch.firstVertex]),
                           batch.vertexCount, nullptr, 0);
    SDL_RenderPresent(device);
    AwaitDevice();
}

// Milliseconds, with one entry in each list for every frame played. The whole time includes the
// game's own.
struct FrameTimes {
    std::vector<double> own;
    std::vector<double> whole;
    std::vector<double> bare;
};

// Installs a frame hook on the driver, runs the commands, and gathers the times of the frames that
// they play through it.
FrameTimes PlayDrawn(Driver& driver, const std::string& commands, const std::function<void()>& afterFrame = {})
{
    FrameTimes times;
    // Game switches prefetching on only for a visible window, so it is switched on here for the
    // length of the run.
    Texture::Prefetching = true;
    driver.playFrame = [&](float seconds) {
        const Painter* painter = nullptr;
        // The frame is played without drawing, so that painting is timed here and presenting stays
        // out of the game's own time.
        times.own.push_back(Milliseconds([&] {
            driver.game.Frame(seconds, false);
            painter = &Renderer::Instance().Paint(Camera::Instance());
        }));
        times.whole.push_back(times.own.back() + Milliseconds([] {
                                  Renderer::Instance().Present(Camera::Instance().background);
                                  AwaitDevice();
                              }));
        // Comes last, because it redraws the batches that the painter still holds from this frame.
        times.bare.push_back(Milliseconds([&] { DrawBare(*painter); }));
        if (afterFrame)
            afterFrame();
    };
    for (const std::string& line : Split(commands, ';'))
        driver.RunLine(line);
    // The hook refers to local variables, so it must be gone before they are.
    driver.playFrame = nullptr;
    Texture::Prefetching = false;
    return times;
}

double ResidentMegabytes()
{
    // The second field of statm counts resident pages: 25600 pages of 4096 bytes make 100 MB.
    const std::string pages = Split(ReadFile("/proc/self/statm").value(), ' ').at(1);
    return ParseDouble(pages).value() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

const Command drawn("drawn", [](Driver& driver, Words& words) { PlayDrawn(driver, words.Rest()); });

const Command city("city", [](Driver&, Words& words) {
    Ref(Scene::Current().Root().GetInChildren<MapPresenter>())->ChangeMapAssetCheat(words.Next());
});

const Command frames("measure frames", [](Driver& driver, Words& words) {
    const FrameTimes times = PlayDrawn(driver, words.Rest());
    Report(driver, "the game's own work for a frame, median", Percentile(times.own, 0.5), {}, "ms");
    Report(driver, "the game's own work for a frame, 99th percentile", Percentile(times.own, 0.99), 1, "ms");
    // Paints once more after the run, so this counts the batches of the scene as the last frame
    // left it.
    Report(driver, "batches in a frame",
           static_cast<double>(Renderer::Instance().Paint(Camera::Instance()).Batches().size()), {}, "");
    Report(driver, "a whole frame, median", Percentile(times.whole, 0.5), {}, "ms");
    // A ratio depends less on the machine than a time does: 3 ms against a bare 2 ms is 1.5, which
    // just passes.
    Report(driver, "a whole frame over a bare loop with the same quads",
           Percentile(times.whole, 0.5) / Percentile(times.bare, 0.5), 1.5, "x");
});

const Command stall("measure stall", [](Driver& driver, Words& words) {
    const std::string what = words.Next();
    Report(driver, "the longest frame of " + what, Percentile(PlayDrawn(driver, words.Rest()).whole, 1), TwoFrames,
           "ms");
});

// Ten frames let outstanding work settle, then sixty more must leave the counters where they were.
// No time passes in any of them, so a single shaping, upload or layout breaks the budget of zero.
const Command still("measure still", [](Driver& driver, Words&) {
    const auto work = [] { return Counters::TextsShaped + Counters::TexturesUploaded + Counters::LayoutsDone; };
    const auto playFrozen = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            driver.game.Frame(0, true);
            AwaitDevice();
            Texture::FinishLoading();
        }
    };
    playFrozen(10);
    const std::int64_t before = work();
    playFrozen(60);
    Report(driver, "shapings, uploads and layouts while nothing changes", static_cast<double>(work() - before), 0, "");
});

/// The highest figure of any frame, as a screen opens and the last one's pictures are let go.
const Command peak("measure peak", [](Driver& driver, Words& words) {
    const std::string what = words.Next();
    double highest = 0;
    PlayDrawn(driver, words.Rest(), [&] { highest = std::max(highest, ResidentMegabytes()); });
    Report(driver, "resident memory at its highest " + what, highest, 200, "MB");
});

/// With "again", the figure may not be much above the one before.
const Command memory("measure memory", [](Driver& driver, Words& words) {
    constexpr double Noise = 4;
    static double last = 0;
    // Uses the figure of the previous "measure memory", before the report below replaces it. After
    // 120.3 MB, "again" allows ceil(124.3) = 125 MB, and never more than 200. A run without
    // "again" has to come first, as the remembered figure starts at zero.
    const double budget = words.Skip("again") ? std::min(std::ceil(last + Noise), 200.0) : 200;
    Report(driver, "resident memory " + words.Rest(), last = ResidentMegabytes(), budget, "MB");
});

} // namespace
} // namespace vantor
