#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Text;

/// The gate that the game does not get past: from maintenance the only way is out, and from an old build to the store.
class MaintenancePopupPresenter final : public Component {
public:
    void ShowMaintenancePopup(const std::string& messageLockitKey);
    void ShowForceUpdatePopup();
    void OnClick();

    void Expose(Bindings& bindings) override;

private:
    void Show(std::string_view headerKey, std::string_view messageKey, std::string_view buttonKey);

    Ref<Text> headerLabel, message, ButtonLabel;
    Ref<Node> button;
    bool isForceUpdate = false;
};

} // namespace vantor
