/*
 * Runs a pooled amount label from launch to its return to the pool. Setup or SetupForVip sets size
 * and text first, then Collect or CollectUpgrade passes a rise and a scale to Launch, which starts
 * Float. Float drives scale and position frame by frame, easing lift towards the wantedLift that
 * MakeRoomAt may raise meanwhile.
 */
#include "map/flyouts/CollectedResourceLabel.h"

#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "ui/tween/Tween.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float RunTime = 1.3f;
/// The share of the run that swelling takes, and so does shrinking.
constexpr float ScalingPart = 0.2f;
/// A line of labels at full scale, and how fast a label moves up to make room.
constexpr float LineHeight = 1.3f * WorldUnit;
constexpr float LiftRate = 12;

float SwellAt(float t)
{
    // Rises from 0 to 1 by t = 0.2, holds until 0.7 and is back at 0 by 0.9; at t = 0.8 it is 1 -
    // 0.5 = 0.5. The last tenth of the run is spent at scale 0.
    return Clamp01(t / ScalingPart) - Clamp01((t - CollectedResourceLabel::FIRST_PART_ANIM_01) / ScalingPart);
}

} // namespace

VANTOR_COMPONENT(CollectedResourceLabel);

void CollectedResourceLabel::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(text);
}

void CollectedResourceLabel::OnLoad()
{
    // Kept as the base size, because SetupForVip doubles the font of a text that a later Setup
    // reuses.
    normalFontSize = text->FontSize();
}

CollectedResourceLabel& CollectedResourceLabel::Setup(std::string_view amount)
{
    text->SetFontSize(normalFontSize);
    text->Set("+" + std::string(amount));
    return *this;
}

CollectedResourceLabel& CollectedResourceLabel::SetupForVip(std::string_view bonus)
{
    text->SetFontSize(2 * normalFontSize);
    text->Set(bonus);
    return *this;
}

void CollectedResourceLabel::Collect(Vec2 from)
{
    Launch(from, 2.5f, 0.45f);
}

void CollectedResourceLabel::CollectUpgrade(Vec2 from)
{
    Launch(from, 1.5f, 0.4f);
}

void CollectedResourceLabel::MakeRoomAt(Vec2 from)
{
    if ((from - origin).Length() < 2 * LineHeight)
        wantedLift += LineHeight;
}

void CollectedResourceLabel::Launch(Vec2 from, float rise, float fullScale)
{
    const Vec2 up{0, WorldUnit};
    origin = from;
    // A pooled label may still carry the lift of its last run.
    lift = wantedLift = 0;
    GetNode().SetActive(true);
    StartRoutine(Float(from + up, from + up * (1 + rise), fullScale));
}

Routine CollectedResourceLabel::Float(Vec2 start, Vec2 end, float fullScale)
{
    for (float t = 0; t < 1;) {
        t += Time::Delta / RunTime;
        // The min stops a long frame from overshooting: the share reaches 1 once a frame lasts
        // 1/12 of a second.
        lift = Mix(lift, wantedLift, std::min(1.f, Time::Delta * LiftRate));
        GetNode().SetScale(fullScale * SwellAt(t));
        GetNode().SetWorldPosition(Tween::Lerp(start, end, t, Easing::QuadOutIn) + Vec2{0, lift});
        co_await NextFrame();
    }
    CollectedResourcesManager::Instance().Return(*this);
}

} // namespace vantor
