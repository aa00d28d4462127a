/*
 * Shows one popup in two forms, a notice and a question, and passes the player's answer on to the
 * model manager. ShowSyncPopup opens it with a flag, which FillPopup uses to pick the section and
 * the header. The buttons then close it, two of them after selecting a game.
 */
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "model/ModelManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {

/// Says that the game has been saved, or asks which of two games the player wants to keep.
class SynchronizePopupPresenter final : public PopupOf<EPopupsType::SyncPopup> {
public:
    void FillPopup(bool syncCorrect)
    {
        Open();
        // The two sections take opposite states, so exactly one shows even if the popup was last
        // filled the other way.
        infoSection->SetActive(syncCorrect);
        questionSection->SetActive(!syncCorrect);
        headerText->Set(GetTextFromLockit(syncCorrect ? infoLockit : conflicktLockit));
        PlaySound(ECommonSounds::OpenSectionOfMenuSound);
    }

    // Closes without selecting either game.
    void OKButtonClick() { HidePopup(); }

    void LocalButtonClick()
    {
        // The selection is made before the popup starts to close.
        ModelManager::Instance().SelectLocal();
        HidePopup();
    }

    void RemoteButtonClick()
    {
        ModelManager::Instance().SelectRemote();
        HidePopup();
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(headerText, infoLockit, conflicktLockit, infoSection, questionSection);
        EXPOSE_METHODS(OKButtonClick, LocalButtonClick, RemoteButtonClick);
    }

private:
    Ref<Text> headerText;
    std::string infoLockit, conflicktLockit;
    Ref<Node> infoSection, questionSection;
};

VANTOR_COMPONENT(SynchronizePopupPresenter);

void UIBasicActions::ShowSyncPopup(bool syncCorrect)
{
    OpenAlone<SynchronizePopupPresenter>(syncCorrect);
}

} // namespace vantor
