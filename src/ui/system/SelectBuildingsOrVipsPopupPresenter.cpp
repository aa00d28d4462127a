/*
 * Offers two ways on, to the buildings list or to the VIPs. FillPopup decides whether the part
 * behind innerRight is switched on and then opens the popup, and each button replaces all open
 * popups with the chosen one.
 */
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "ui/BasePopupPresenter.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

namespace vantor {

/// The choice between the list of buildings and the VIPs, who come with the first move to another city.
class SelectBuildingsOrVipsPopupPresenter final : public PopupOf<EPopupsType::BuildingsOrVipsPopup> {
public:
    void FillPopup()
    {
        // The node is switched on but never off here, so for a count of 0 it keeps the state it
        // already had.
        if (CurrentModel().ResetCounter.Value() > 0)
            innerRight->SetActive(true);
        Open();
    }

    void BuildingsButtonClicked()
    {
        // Hiding comes first, because afterwards it would also take the popup that was just
        // requested.
        UIManager::Instance().HideAllPopups();
        UIBasicActions::Instance().ShowBuildingsListPopup();
    }

    void VipsButtonClicked()
    {
        UIManager::Instance().HideAllPopups();
        UIBasicActions::Instance().ShowVipsPopup();
    }

    void Expose(Bindings& bindings) override
    {
        BasePopupPresenter::Expose(bindings);
        EXPOSE_FIELDS(innerRight);
        EXPOSE_METHODS(BuildingsButtonClicked, VipsButtonClicked);
    }

private:
    Ref<Node> innerRight;
};

VANTOR_COMPONENT(SelectBuildingsOrVipsPopupPresenter);

void UIBasicActions::ShowBuildingOrVipsPopup()
{
    Open<SelectBuildingsOrVipsPopupPresenter>();
}

} // namespace vantor
