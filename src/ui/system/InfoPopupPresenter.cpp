/*
 * Shows a message with a single button. ShowInfoPopup loads the presenter, fills its three texts
 * and then switches its node on with a sound. The button only asks the base class to hide the
 * popup, and the hide hook destroys the node, so a presenter serves one message.
 */
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// A message with one button.
class InfoPopupPresenter final : public PopupOf<EPopupsType::InfoPopup> {
public:
    void Setup(const std::string& headerText, const std::string& contentText, const std::string& buttonText)
    {
        header->Set(headerText);
        content->Set(contentText);
        button->Set(buttonText);
    }

    void ClickedButton() { HidePopup(); }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(header, content, button);
        EXPOSE_METHODS(ClickedButton);
    }

private:
    /// The flags follow when it leaves the registry.
    void OnHide() override { GetNode().Destroy(); }

    Ref<Text> header;
    Ref<Text> content;
    Ref<Text> button;
};

VANTOR_COMPONENT(InfoPopupPresenter);

void UIBasicActions::ShowInfoPopup(std::string header, std::string content, std::string button)
{
    // The texts are captured by copy, so they stay valid even if the callback runs after this
    // function has returned.
    Load<InfoPopupPresenter>([=](InfoPopupPresenter& popup) {
        popup.Setup(header, content, button);
        popup.GetNode().SetActive(true);
        PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    });
}

} // namespace vantor
