/*
 * Runs the showings of the world map, one routine for each kind. Begin raises AnimationPlaying,
 * stores the end callback, shows the canvas and hides the city buttons; a routine then moves the
 * picture and hands over to Arrive, which unlocks the city and brings its button in. The map then
 * waits for the player: a press on the button leads to EndOfGlobalMapAnimation, which runs the
 * callback and takes the canvas down a little later. The picture is moved rather than a camera, so
 * positions here are offsets of rect within its parent.
 */
#include "map/world/GlobalMapPresenter.h"

#include "core/startup/InitGameBehaviour.h"
#include "core/utils/MathUtils.h"
#include "engine/base/Log.h"
#include "map/world/CityPresenter.h"
#include "map/world/Plane.h"
#include "model/ModelManager.h"
#include "ui/UIManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr float BoardingSeconds = 1;
constexpr float PauseSeconds = 0.5f;
constexpr float HideSeconds = 2;

} // namespace

VANTOR_COMPONENT(GlobalMapPresenter);

void GlobalMapPresenter::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(canvas, rect, paths, indicator, plane, citiesPositions, path, scrollDelay, minFlightTime,
                  maxFlightTime, distanceToTimeRatio);
}

void GlobalMapPresenter::Start()
{
    // Register reads the model to choose each marker's look, so it waits until the game has been
    // initialised.
    Watch(InitGameBehaviour::WhenReady(), [this] { Register(); });
}

void GlobalMapPresenter::Register()
{
    UIManager::Instance().RegisterGlobalMap(*this);
    for (const auto& [city, marker] : citiesPositions) {
        if (CurrentModel().IsUnlockedCity(city))
            marker->ShowUnlockedCity();
        else
            marker->ShowLockedCity();
        Watch(marker->clickedOnButton, [this] { EndOfGlobalMapAnimation(); });
    }
}

void GlobalMapPresenter::Begin(Callback onEnd)
{
    AnimationPlaying.Set(true);
    endOfAnimation = std::move(onEnd);
    // Undoes the zoom that ZoomToCity leaves behind, since the other showings centre the picture
    // for a scale of 1.
    rect->SetScale(1);
    canvas->SetActive(true);
    for (const CityPosition& entry : citiesPositions)
        entry.position->HideButton();
}

CityPresenter& GlobalMapPresenter::MarkerOf(EMap city) const
{
    const auto entry = std::ranges::find(citiesPositions, city, &CityPosition::city);
    if (entry == citiesPositions.end())
        throw std::out_of_range("The world map has no marker for " + NameOf(city));
    return *entry->position;
}

Vec2 GlobalMapPresenter::Centred(Vec2 position, float zoom) const
{
    const Vec2 window = rect->Parent()->Size();
    const Vec2 slack = rect->Size() * zoom - window;
    // In a window 1000 wide, a marker at x = 1200 on a picture 3000 wide gives -1200 + 500 = -700,
    // within -2000 to 0. A marker at x = 200 would give 300 and is held to 0, the left edge.
    return MathUtils::Clamp(position * zoom + Vec2{window.x, -window.y} / 2, -slack.x, 0, 0, slack.y);
}

void GlobalMapPresenter::ScrollMap(EMap startCity, EMap endCity, Callback onEnd)
{
    // Both lookups come before Begin, so a city without a marker throws before any state has
    // changed.
    CityPresenter& start = MarkerOf(startCity);
    CityPresenter& end = MarkerOf(endCity);
    Begin(std::move(onEnd));
    // Measures how far the picture travels after clamping, not how far apart the markers are. At a
    // ratio of 250, 1000 units take 4 seconds, while 2500 would take 10 and are held to 7.
    const float distance = (Centred(end.Position()) - Centred(start.Position())).Length();
    const float time = std::clamp(distance / distanceToTimeRatio, minFlightTime, maxFlightTime);
    Log::Info("Flight time {}", time);

    MoveMap(Centred(start.Position()));
    start.ShowUnlockedCity();
    if (!CurrentModel().IsUnlockedCity(endCity))
        end.ShowLockedCity();
    StartRoutine(Fly(startCity, endCity, time));
}

Routine GlobalMapPresenter::Fly(EMap startCity, EMap endCity, float time)
{
    const Vec2 start = MarkerOf(startCity).Position();
    const Vec2 end = MarkerOf(endCity).Position();
    co_await Seconds(BoardingSeconds);
    // Position is the negated node position, so the minus signs turn it back into the frame the
    // plane flies in.
    plane->SetPlane(-start, -end, rect->Size(), time);
    // The scroll starts scrollDelay late and is shorter by as much, so it ends with the flight: of
    // 4 seconds, 1 is waited and 3 are scrolled. This needs minFlightTime to stay above
    // scrollDelay.
    StartRoutine(Scroll(scrollDelay, Centred(start), Centred(end), time - scrollDelay, Easing::Linear));
    co_await Arrive(endCity, time, 0);
}

Routine GlobalMapPresenter::Scroll(float delay, Vec2 from, Vec2 to, float time, EasingFunction easing)
{
    co_await Tween::Wait(delay);
    co_await Tween::PerformFunction([this](Vec2 position) { MoveMap(position); }, from, to, time, easing);
}

Routine GlobalMapPresenter::Arrive(EMap city, float delay, float pauseBeforeButton)
{
    co_await Tween::Wait(delay);
    // The model gains the city only after the delay, when the plane has landed or the zoom is
    // over.
    CurrentModel().UnlockCity(city);
    MarkerOf(city).BounceCity(true);
    co_await Tween::Wait(pauseBeforeButton);
    MarkerOf(city).UnlockCityAndShowButton(true, true);
}

void GlobalMapPresenter::UnlockCityWithoutPlane(EMap unlockedCity, Callback onEnd, float waitTime)
{
    const Vec2 position = MarkerOf(unlockedCity).Position();
    Begin(std::move(onEnd));
    MoveMap(Centred(position));
    StartRoutine(Arrive(unlockedCity, waitTime + PauseSeconds, 0));
}

void GlobalMapPresenter::ZoomToCity(EMap targetCity, Callback onEnd, float waitTime)
{
    Begin(std::move(onEnd));
    StartRoutine(Zoom(targetCity, waitTime));
}

Routine GlobalMapPresenter::Zoom(EMap city, float delay)
{
    const auto zoomTo = [this, position = MarkerOf(city).Position()](float zoom) {
        rect->SetScale(zoom);
        // The centred offset depends on the scale, so it is worked out anew at each step to hold
        // the city in the middle as the picture grows.
        MoveMap(Centred(position, zoom));
    };
    co_await Tween::Wait(delay);
    co_await Tween::PerformFunction(zoomTo, 1.f, 2.f, 3, Easing::BackOut);
    co_await Arrive(city, 0, PauseSeconds);
}

void GlobalMapPresenter::EndOfGlobalMapAnimation()
{
    // The callback is taken out before it runs, so a second call finds none to run.
    if (const Callback onEnd = std::exchange(endOfAnimation, nullptr))
        onEnd();
    Invoke(HideSeconds, [this] {
        canvas->SetActive(false);
        AnimationPlaying.Set(false);
    });
}

void GlobalMapPresenter::ScrollMapFromLeftToRight(float time)
{
    // Passes the waiting callback back in, because Begin overwrites the stored one.
    Begin(endOfAnimation);
    const Vec2 topLeft = Centred({});
    MoveMap(topLeft);
    // When the picture is larger than the window, the two targets clamp to its top-left and
    // bottom-right corners, so the view crosses it diagonally.
    StartRoutine(Scroll(PauseSeconds, topLeft, Centred(rect->Size() * Vec2{-1, 1}), time, Easing::CubicInOut));
}

void GlobalMapPresenter::StartTraverseAlongThePath(float time)
{
    const auto move = [this](float t) { indicator->SetLocalPosition(path.GetPositionOnPath(t)); };
    StartRoutine(Tween::PerformFunction(move, 0.f, 1.f, time));
}

void GlobalMapPresenter::LockAllCities()
{
    for (const CityPosition& entry : citiesPositions)
        entry.position->ShowLockedCity();
}

void GlobalMapPresenter::SetAllActive(bool active)
{
    for (const CityPosition& entry : citiesPositions)
        entry.position->GetNode().SetActive(active);
}

void GlobalMapPresenter::SetActive(const std::vector<EMap>& cities, bool active)
{
    for (const EMap city : cities)
        MarkerOf(city).GetNode().SetActive(active);
}

} // namespace vantor
