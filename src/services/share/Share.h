#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class Share final : public Component {
public:
    /// Writes a picture of the whole screen to the data folder, over the last one, and offers it to be passed on.
    void SaveAndShareImage() const;
};

} // namespace vantor
