/*
 * Opens a question before quitting and passes a yes on to the current scene. Just the quit button
 * is handled here; the rest of the popup's behaviour comes from its base class.
 */
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"

namespace vantor {

/// Asks before the game quits.
class WantToQuitPopupPresenter final : public PopupOf<EPopupsType::WantToQuitPopup> {
public:
    void FillPopup() { Open(); }
    void ClickedQuitButton() { Scene::Current().RequestQuit(); }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_METHODS(ClickedQuitButton);
    }
};

VANTOR_COMPONENT(WantToQuitPopupPresenter);

void UIBasicActions::ShowWantQuitPopup()
{
    Open<WantToQuitPopupPresenter>();
}

} // namespace vantor
