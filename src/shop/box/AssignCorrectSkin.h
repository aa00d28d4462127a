#pragma once

#include "engine/scene/Component.h"

namespace vantor {

/// Dresses the animated case on its node as a case of its level, or as the gift box.
class AssignCorrectSkin final : public Component {
public:
    void SetLevel(int level);
    void OpenGiftBox() const;

private:
    void OnEnable() override;

    int Level = 1;
};

} // namespace vantor
