#pragma once

#include "engine/scene/Routine.h"

/// Steps the started routines, in the order they were started. Components start theirs through this.
namespace vantor::RoutineRunner {

/// The routine has not been stepped yet; `BeginLatest` does that, once the caller has stored the handle.
RoutineHandle Add(Routine routine);
void BeginLatest();

void StepFrame();
void StepEndOfFrame();

} // namespace vantor::RoutineRunner
