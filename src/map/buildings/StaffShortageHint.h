#pragma once

#include "engine/scene/Node.h"

namespace vantor {

/// Shows its node while a plot lacks the staff to produce on its own, once the tutorial has introduced staff.
class StaffShortageHint final : public Component {
public:
    void SetShortage(bool value);
    void SetAllowed(bool value);

private:
    bool isShort = false;
    bool allowed = true;
};

} // namespace vantor
