#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

#include <vector>

namespace vantor {

class Text;

/// Shapes each group of texts in a frame of its own, in place of the frame in which they first show together. Texts
/// that have gone or been hidden by then are passed over.
Routine ShapeAhead(std::vector<std::vector<Ref<Text>>> groups);

} // namespace vantor
