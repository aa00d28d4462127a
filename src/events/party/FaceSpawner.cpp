/*
 * Shows short-lived faces at random spots around the node, and can hand out experience with them.
 * OnCreate makes a fixed set of inactive nodes, and Spawn takes them in turn, dresses one with a
 * random sprite and starts its routine. That routine grows the face, shrinks and fades it, then
 * hides it again.
 */
#include "events/party/FaceSpawner.h"

#include "engine/base/Random.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "events/party/PartyTimeManager.h"
#include "map/flyouts/CollectedResourcesManager.h"
#include "ui/tween/Tween.h"

namespace vantor {
namespace {

constexpr int MostExperienceIcons = 3;

Routine Show(Ref<Node> face)
{
    const std::function<void(float)> fade = [face](float opacity) { face->opacity = opacity; };
    // Opacity and scale are reset because a stopped earlier run may have left them halfway.
    face->opacity = 1;
    face->SetScale(0);
    face->SetActive(true);
    co_await Tween::ScaleTo(face, 1.f, 0.15f, Easing::CircOut);
    co_await Tween::Parallel(Tween::ScaleTo(face, 0.f, 0.45f, Easing::CircIn),
                             Tween::PerformFunction(fade, 1.f, 0.f, 0.45f, Easing::CircIn));
    face->SetActive(false);
}

} // namespace

VANTOR_COMPONENT(FaceSpawner);

void FaceSpawner::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(faceTemplate, sprites, radius);
}

void FaceSpawner::OnCreate()
{
    for (Face& face : instances)
        face.node = faceTemplate.InstantiateInactive(GetNode());
}

void FaceSpawner::OnDisable()
{
    // The check covers a face whose node has not been created yet.
    for (const Face& face : instances)
        if (face.node)
            face.node->SetActive(false);
}

void FaceSpawner::Spawn(int alsoAddExp)
{
    // Walks round the ring as 1, 2, 3, 4, 0, so the node reused is the one shown longest ago.
    lastIdx = (lastIdx + 1) % INST_COUNT;
    Face& face = instances[lastIdx];
    const float distance = Random::Range(0.f, radius);
    face.node->SetPosition(Vec2::FromAngle(static_cast<float>(Random::Range(0, 360))) * distance);
    face.node->Require<Image>().sprite = Random::Pick(sprites);
    if (alsoAddExp > 0) {
        PartyTimeManager::Instance().EarnExp(alsoAddExp);
        // Only the icons are capped: 10 experience is earned in full but flies as 3 icons.
        CollectedResourcesManager::Instance().Collect(ECollectedResource::EXPERIENCE,
                                                      std::to_string(std::min(MostExperienceIcons, alsoAddExp)),
                                                      GetNode().Parent()->WorldPosition(), 0.72f);
    }
    // Without the stop, an older run could go on scaling this node and hide the new face early.
    face.showing.Stop();
    face.showing = StartRoutine(Show(face.node));
}

} // namespace vantor
