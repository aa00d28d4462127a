#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

/// Something drawn that has a colour, which clips and effects can change without knowing what it is.
class Graphic : public Component {
public:
    Color color;
};

} // namespace vantor
