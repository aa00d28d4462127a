/*
 * Builds an image message from its JSON, fetches its picture and draws it from prefabs. The
 * constructor starts the download, AreResourcesLoaded tells when it has ended, and IsReady adds
 * that no other message may be on screen. Show then creates the view, whose buttons either close
 * it or raise Actioned for the popup kind that bound the actions.
 */
#include "services/messages/RemoteMessage.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Image.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Codec.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "platform/http/Http.h"
#include "services/analytics/DeltaDNAManager.h"

namespace vantor {
namespace {

// Shared by all messages, so that one on screen makes the others unready. Nothing resets it here:
// IsReady relies on the reference turning empty when the node is destroyed.
Ref<Node> showing;

} // namespace

std::string ParameterText(const Json& value)
{
    // Text is returned bare, since Dump would put it in quotes. The number 3 and the text "3" both
    // give "3".
    return value.IsText() ? value.AsText() : value.Dump();
}

// The picture and the loaded flag are initialised from the content, so the content must stay
// declared before them in the class.
RemoteMessage::RemoteMessage(const ImageMessage& message)
    : parameters(message.parameters),
      content(FromJson<Content>(message.image)),
      picture(Sprite::Find(content.sprite)),
      loaded(content.url.empty())
{
    if (loaded)
        return;
    Http::Send({.url = content.url}, Guard([this](const HttpResponse& response) {
                   if (auto pixels = response.IsSuccess() ? Bitmap::Decode(response.body) : std::nullopt)
                       picture = Sprite(std::move(*pixels));
                   else
                       Log::Warning("Cannot load the picture of an image message from {}", content.url);
                   // Set after a failure too, when the picture stays the one found by sprite name.
                   // Otherwise a failed download would block the popup queue for good.
                   loaded = true;
               }));
}

bool RemoteMessage::IsReady() const
{
    return loaded && !showing;
}

void RemoteMessage::Show()
{
    showing = view = Prefab::Load("Prefabs/Messages/ImageMessage").Instantiate(UIBasicActions::Instance().GetNode());
    view->At("Ribbon/Title").Require<Text>().Set(content.title);
    view->At("Line").Require<Text>().Set(content.text);
    view->At("Picture").Require<Image>().sprite = picture;
    for (const MessageButton& button : content.buttons)
        AddButton(button);

    // The view closes itself, even after a newer message of its kind has replaced this one.
    auto& close = view->At("Close").Require<Button>();
    close.Watch(close.Clicked, [shown = view] { shown->Destroy(); });
    close.Watch(Input::Instance().KeyTyped, [shown = view](EKey key) {
        if (key != EKey::Escape)
            return;
        // Consumed so that the same key press doesn't also act on something beneath the message.
        Input::Instance().Consume(key);
        shown->Destroy();
    });
}

void RemoteMessage::AddButton(const MessageButton& button)
{
    // Any type other than "dismiss", even an unknown one, makes a button that raises Actioned and
    // leaves closing to the bound action.
    const bool dismisses = button.type == "dismiss";
    auto& control = Prefab::Load(dismisses ? "Prefabs/Messages/DismissButton" : "Prefabs/Messages/MessageButton")
                        .Instantiate<Button>(view->At("Buttons"));
    control.GetNode().name = button.id;
    control.GetNode().At("Label").Require<Text>().Set(button.text);
    control.Watch(control.Clicked, Guard([this, button, dismisses] { dismisses ? Close() : Actioned.Raise(button); }));
}

void RemoteMessage::Close()
{
    if (view)
        view->Destroy();
}

} // namespace vantor
