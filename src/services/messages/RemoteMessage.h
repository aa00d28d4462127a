#pragma once

#include "engine/reactive/Event.h"
#include "engine/render/Sprite.h"
#include "engine/serial/Json.h"
#include "engine/serial/Record.h"
#include "ui/UIBasicActions.h"

namespace vantor {

struct ImageMessage;

struct MessageButton {
    std::string id;
    std::string text;
    /// What the game acts on.
    std::string value;
    /// "dismiss" only closes the message.
    std::string type = "action";
    VANTOR_FIELDS(id, text, value, type)
};

/// A parameter's value as text, whatever its kind.
std::string ParameterText(const Json& value);

/// An image message of the analytics service as the game draws it: a title, a picture, a line and buttons.
/// docs/analytics.md gives the format. It is no registered popup, and only one shows at a time.
class RemoteMessage final : public Owner, public IImageMessage {
public:
    /// Starts to fetch the picture. Throws when the message is malformed.
    explicit RemoteMessage(const ImageMessage& message);

    const Json parameters;
    Event<MessageButton> Actioned;

    /// A picture that cannot be had is left out, so that it holds nothing back.
    bool AreResourcesLoaded() const { return loaded; }
    bool IsReady() const override;
    void Show() override;
    void Close();

private:
    struct Content {
        std::string title;
        std::string text;
        std::string url;
        std::string sprite;
        std::vector<MessageButton> buttons;
        VANTOR_FIELDS(title, text, url, sprite, buttons)
    };

    void AddButton(const MessageButton& button);

    Content content;
    Sprite picture;
    bool loaded = false;
    Ref<Node> view;
};

} // namespace vantor
