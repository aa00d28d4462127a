#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/serial/Record.h"

#include <deque>

namespace vantor {

class Text;

/// The levels of the log, in their order, as templates name them.
VANTOR_ENUM(ELogType, Log, Warning, Error);

struct LogColor {
    ELogType type = ELogType::Log;
    Color color;
    VANTOR_FIELDS(type, color)

    std::string FormatLog(std::string_view text) const;
};

/// Shows the newest messages of the log, the latest at the top, in the last of its children that has a text.
class OutputLog final : public Component {
public:
    void Expose(Bindings& bindings) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { EndSubscriptions(); }

    void HandleLog(ELogType type, std::string_view message);

    int maxLogMessages = 20;
    std::vector<LogColor> logColors;
    Ref<Text> logText;
    std::deque<std::string> logs;
};

} // namespace vantor
