// The steps that change the city by themselves.

#include "core/definition/IConfig.h"
#include "engine/scene/Bindings.h"
#include "events/reset/MapReset.h"
#include "map/world/MapTransitionPresenter.h"
#include "model/ModelManager.h"
#include "tutorial/steps/ITutorialStep.h"
#include "ui/UIManager.h"

namespace vantor {

// Ending such a step early stops its routine, so the `FinishStep` at the end of that routine is
// not reached.
class SelfRunningStep : public ITutorialStep {
public:
    void FinishStepWithoutFireNext() override
    {
        StopAllRoutines();
        HideBar();
    }
};

/// Leaves the first city. A player who quit during the flight has left it already.
class ChangeMapTutorialStep final : public SelfRunningStep {
public:
    ETutorialType Kind() const override { return ETutorialType::ChangeMapAsset; }

    void ActivateStep() override
    {
        HideBar();
        if (CurrentModel().VisitedMapCounter > 0)
            FinishStep();
        else
            StartRoutine(Fly());
    }

private:
    Routine Fly()
    {
        UIManager& ui = UIManager::Instance();
        const float cloudsApperance = MapTransitionPresenter::Instance().AppearanceLength();
        const float cloudsDisapperance = MapTransitionPresenter::Instance().DisappearanceLength();
        // Target and direction are worked out from the model before `ChangeMapAsset` runs, since
        // the current map is one of their inputs.
        const EMap target = FindNextCity(CurrentModel()).city;
        const EFlyingDirection direction = CurrentConfig().GetFlyingDirection(CurrentModel().CurrentMap, target);
        ui.ShowClouds();
        co_await Seconds(cloudsApperance);

        // Cleared before the callback is handed over, so that a landing reported during the call
        // itself still ends the loop below.
        hasArrived = false;
        ui.ShowGlobalMap(target, Guard([this, direction] { Land(direction); }), cloudsDisapperance);
        ModelManager::Instance().ChangeMapAsset();
        // The flight has no fixed length here: the flag is checked once a frame until `Land` has
        // set it.
        while (!hasArrived)
            co_await NextFrame();
        // The landing brings the clouds up again, so the step gives them time to come and go:
        // lengths of 1 and 0.5 seconds make a wait of 1.5.
        co_await Seconds(cloudsApperance + cloudsDisapperance);
        FinishStep();
    }

    void Land(EFlyingDirection direction)
    {
        UIManager::Instance().ShowClouds(direction);
        hasArrived = true;
    }

    bool hasArrived = false;
};

/// Credits every building with a fortune in takings, so that its next collection brings fame.
class AddFameToFinishStep final : public SelfRunningStep {
public:
    ETutorialType Kind() const override { return ETutorialType::AddFamePoints; }

    void ActivateStep() override
    {
        HideBar();
        JustShowObjects();
        StartRoutine(Credit());
    }

private:
    static constexpr float Delay = 0.25f;

    Routine Credit()
    {
        co_await Seconds(Delay);
        ModelManager::Instance().SetCollectedCashForAllBuidlings("10 B");
        // Finishes right after the credit, without waiting for a collection.
        FinishStep();
    }
};

VANTOR_COMPONENT(ChangeMapTutorialStep);
VANTOR_COMPONENT(AddFameToFinishStep);

} // namespace vantor
