/*
 * Writes the frame rate into a text ten times a second, worked out from the latest frame alone
 * rather than an average.
 */
#include "devtools/overlays/FPSManager.h"

#include "engine/base/Time.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"

#include <fmt/core.h>

#include <cmath>

namespace vantor {
namespace {

constexpr float RefreshSeconds = 0.1f;

} // namespace

VANTOR_COMPONENT(FPSManager);

void FPSManager::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(fpsout);
}

void FPSManager::SwitchVisibility(const Prefab& counter)
{
    if (const FPSManager* existing = FindInstance())
        existing->GetNode().SetActive(!existing->GetNode().IsActive());
    else
        counter.Instantiate(Scene::Current().Root());
}

void FPSManager::Start()
{
    ShowRate();
    InvokeRepeating(RefreshSeconds, RefreshSeconds, [this] { ShowRate(); });
}

void FPSManager::ShowRate()
{
    // The test for zero keeps the division finite. A frame of 0.017 s gives 58.8, which floor
    // turns into 58fps.
    if (IsActiveAndEnabled() && Time::UnscaledDelta > 0)
        fpsout->Set(fmt::format("{:.0f}fps", std::floor(1 / Time::UnscaledDelta)));
}

} // namespace vantor
