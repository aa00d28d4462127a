#pragma once

#include "engine/scene/Component.h"
#include "ui/EPopupsType.h"

namespace vantor {

/// The root component of a modal window. The hub makes an inactive copy of the template and calls the subclass's own
/// `FillPopup`, which takes whatever that popup needs. Once activated, a popup closes the others and registers.
class BasePopupPresenter : public Component {
public:
    /// Whether the popup counts itself as shown.
    bool IsActive = false;

    virtual EPopupsType MyType() const = 0;

    /// Asks the popup to close. Does nothing once it has.
    void HidePopup();
    /// Registers a popup that stands in the scene without having been activated.
    void RemoteBindsActivation();

    /// Exposes `HidePopup`. An override calls this one.
    void Expose(Bindings& bindings) override;

protected:
    /// Overrides of these two call them first.
    void OnCreate() override;
    void OnDestroy() override;

    /// What `HidePopup` does. An override that does not destroy the node has refused to close.
    virtual void OnHide() { Close(); }

    /// Raises the flags and activates the node.
    void Open();
    /// The same, unless another popup is open.
    [[nodiscard]] bool TryOpen();
    /// Lowers the flags and destroys the node.
    void Close();

private:
    void Bind();

    bool bound = false;
    bool hiding = false;
};

/// Ties a presenter class to its type: `class ShopPresenterPopup : public PopupOf<EPopupsType::Shop>`.
template <EPopupsType type, class Base = BasePopupPresenter>
class PopupOf : public Base {
public:
    static constexpr EPopupsType Type = type;

    EPopupsType MyType() const override { return type; }
};

} // namespace vantor
