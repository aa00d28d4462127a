#pragma once

#include "engine/reactive/Property.h"
#include "engine/scene/Component.h"
#include "map/EFlyingDirection.h"
#include "map/EMap.h"

// What the interface needs of the two overlays that cover a change of city.
namespace vantor {

/// The clouds that close over the map.
class MapTransitionOverlay : public Component {
public:
    Property<bool> AnimationPlaying;

    virtual void ShowClouds() = 0;
    virtual void ShowClouds(EFlyingDirection direction) = 0;
    virtual void ShowFullCloudsAnimationWithoutPlane() = 0;
};

/// The map of the world.
class GlobalMapOverlay : public Component {
public:
    Property<bool> AnimationPlaying;

    virtual void SetPathsVisility(bool visible) = 0;
    virtual void SetAllCityVisible() = 0;
    virtual void ScrollMap(EMap startCity, EMap endCity, std::function<void()> onEnd) = 0;
    virtual void UnlockCityWithoutPlane(EMap unlockedCity, std::function<void()> onEnd, float waitTime) = 0;
};

} // namespace vantor
