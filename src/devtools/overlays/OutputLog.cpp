/*
 * Keeps a bounded list of recent log messages and rebuilds one text from it whenever a message
 * comes in. OnCreate finds the text, OnEnable subscribes until OnDisable ends it, and HandleLog
 * colours, stores and shows.
 */
#include "devtools/overlays/OutputLog.h"

#include "engine/base/Log.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

#include <algorithm>
#include <cmath>

namespace vantor {

VANTOR_COMPONENT(OutputLog);

std::string LogColor::FormatLog(std::string_view text) const
{
    // Clamped first so that each channel fits in two hex digits: 0.5 gives 127.5, rounded to 128
    // and written as 80.
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

void OutputLog::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(maxLogMessages, logColors);
}

void OutputLog::OnCreate()
{
    for (const auto& child : GetNode().Children())
        if (Text* text = child->Get<Text>())
            logText = text;
}

void OutputLog::OnEnable()
{
    Watch(Log::OnMessage(),
          [this](ELogLevel level, std::string_view message) { HandleLog(static_cast<ELogType>(level), message); });
}

void OutputLog::HandleLog(ELogType type, std::string_view message)
{
    const auto color = std::ranges::find(logColors, type, &LogColor::type);
    // A type without an entry in logColors is kept as plain text.
    logs.push_front(color != logColors.end() ? color->FormatLog(message) : std::string(message));
    // Each call adds one message, so one removal is enough: with 20 allowed, the 21st drops the
    // oldest.
    if (std::ssize(logs) > maxLogMessages)
        logs.pop_back();

    std::string lines;
    for (const std::string& line : logs)
        lines += line + '\n';
    if (logText)
        logText->Set(lines);
}

} // namespace vantor
