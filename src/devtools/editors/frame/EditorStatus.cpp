#include "engine/base/Log.h"
#include "engine/base/Palette.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Bindings.h"
#include "engine/text/RichText.h"
#include "engine/text/Text.h"

namespace vantor {

/// Shows the latest line of the log, which is where the editors tell how a request ended.
class EditorStatus final : public Component {
    void OnCreate() override
    {
        Watch(Log::OnMessage(), [this](ELogLevel level, std::string_view message) {
            Text& line = GetNode().Require<Text>();
            line.Set("Log: " + EscapeRichText(message));
            line.color = level == ELogLevel::Error ? Palette::Coral : Palette::Cream;
        });
    }
};

VANTOR_COMPONENT(EditorStatus);

} // namespace vantor
