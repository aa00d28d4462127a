#pragma once

#include "engine/scene/Node.h"

namespace vantor {

/// Shows its node while a plot lacks the staff to produce on its own, once the tutorial has introduced staff.
class StaffShortageHint final : public Component {
public:
    void SetShortage(bool value);

private:
    void OnLoad() override;
    void SetAllowed(bool value);

    bool isShort = false;
    bool allowed = false;
};

} // namespace vantor
