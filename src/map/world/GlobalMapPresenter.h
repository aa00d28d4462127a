#pragma once

#include "engine/animation/Easing.h"
#include "engine/scene/Bindings.h"
#include "map/world/GlobalMapPath.h"
#include "ui/MapOverlays.h"

namespace vantor {

class CityPresenter;
class Plane;

struct CityPosition {
    EMap city{};
    Ref<CityPresenter> position;
    VANTOR_FIELDS(city, position)
};

/// The map of the world, which is up only between two cities. Each showing ends when a city's button is pressed.
class GlobalMapPresenter final : public GlobalMapOverlay {
public:
    using Callback = std::function<void()>;

    /// The plane flies from one city to the other, and the picture scrolls after it.
    void ScrollMap(EMap startCity, EMap endCity, Callback onEnd) override;
    void UnlockCityWithoutPlane(EMap unlockedCity, Callback onEnd, float waitTime) override;
    void ZoomToCity(EMap targetCity, Callback onEnd, float waitTime);
    /// Runs the end action once, and hides the map when the clouds have had time to cover it.
    void EndOfGlobalMapAnimation();

    void ScrollMapFromLeftToRight(float time);
    void StartTraverseAlongThePath(float time);
    void MoveMap(Vec2 position) { rect->SetPosition(position); }

    void SetPathsVisility(bool visible) override { paths->SetActive(visible); }
    void SetAllCityVisible() override { SetAllActive(true); }
    void SetAllCityInvisible() { SetAllActive(false); }
    void SetVisibleCity(const std::vector<EMap>& cities) { SetActive(cities, true); }
    void SetInvisibleCity(const std::vector<EMap>& cities) { SetActive(cities, false); }
    void LockAllCities();

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override { canvas->SetActive(false); }
    void Start() override;

    void Register();
    void Begin(Callback onEnd);
    /// Throws for a city that has none.
    CityPresenter& MarkerOf(EMap city) const;
    /// Where the picture lies to have a marker's `Position` in the middle of the window, as far as its edges allow.
    Vec2 Centred(Vec2 position, float zoom = 1) const;
    void SetAllActive(bool active);
    void SetActive(const std::vector<EMap>& cities, bool active);

    Routine Fly(EMap startCity, EMap endCity, float time);
    Routine Scroll(float delay, Vec2 from, Vec2 to, float time, EasingFunction easing);
    Routine Arrive(EMap city, float delay, float pauseBeforeButton);
    Routine Zoom(EMap city, float delay);

    Ref<Node> canvas;
    /// The picture. Its parent is the window.
    Ref<Node> rect;
    Ref<Node> paths;
    Ref<Node> indicator;
    Ref<Plane> plane;
    std::vector<CityPosition> citiesPositions;
    GlobalMapPath path;
    float scrollDelay = 1;
    float minFlightTime = 2.2f;
    float maxFlightTime = 7;
    /// The scroll's speed.
    float distanceToTimeRatio = 250;

    Callback endOfAnimation;
};

} // namespace vantor
