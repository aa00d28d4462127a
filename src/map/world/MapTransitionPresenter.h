#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"
#include "ui/MapOverlays.h"

namespace vantor {

class Animator;

/// The clouds that close over one city and open over the next. They stop the pointer until their opening clip calls
/// `DisableAnimator`.
class MapTransitionPresenter final : public MapTransitionOverlay, public SceneInstance<MapTransitionPresenter> {
public:
    static constexpr auto APPEARANCE_ANIMATION_NAME = "CLOUDS_APPEARANCE";
    static constexpr auto DISAPPEARANCE_ANIMATION_NAME = "CLOUDS_DISAPPEARANCE";

    /// Seconds that the clouds take to close, and to open.
    float AppearanceLength() const;
    float DisappearanceLength() const;

    void ShowClouds() override;
    /// These two also end the change of city.
    void ShowClouds(EFlyingDirection flyingDirection) override;
    void ShowFullCloudsAnimationWithoutPlane() override;
    /// The plane's crossing alone.
    void Flyight(EFlyingDirection flyingDirection);
    void BlockRaycast(bool block) { raycastBlocker->SetActive(block); }

    // For the clips' events.
    void StartFlying(EFlyingDirection flyingDirection);
    void DisableAnimator();
    void EnableParticles() { SetParticles(true); }
    void DisableParticles() { SetParticles(false); }
    void AnimationEnabled(bool value) { AnimationPlaying.Set(value); }
    void SetZoomIn(float value) { zoomIn = value; }
    void ZoomInCamera(float zoomInTime) { ZoomCamera(1, zoomIn, zoomInTime); }
    void ZoomOutCamera(float zoomOutTime) { ZoomCamera(zoomIn, 1, zoomOutTime); }

    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override { DisableAnimator(); }
    void Start() override;

    void Play(const char* clip);
    Routine EndTransition(std::optional<EFlyingDirection> flyingDirection);
    void SetParticles(bool emitting);
    void ZoomCamera(float fromFactor, float toFactor, float time);

    Ref<Animator> animator;
    Ref<Node> raycastBlocker;
    Ref<Node> plane;
    /// From and to for a flight to the left, then for one to the right.
    std::vector<Ref<Node>> planePoints;
    float zoomIn = 0.8f;
};

} // namespace vantor
