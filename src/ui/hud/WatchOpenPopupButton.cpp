/*
 * Swaps a button's picture according to the state of the popups. Two signals of the UI manager
 * lead to the same method, which reads the state afresh instead of relying on what the signal
 * carried.
 */
#include "core/startup/InitGameBehaviour.h"
#include "engine/scene/Bindings.h"
#include "ui/UIManager.h"
#include "ui/hud/SpriteOverride.h"

namespace vantor {

/// Highlights its button while the popup that it stands for is open.
class WatchOpenPopupButton final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(forCategory, overrideSprite); }

private:
    void OnCreate() override
    {
        Watch(InitGameBehaviour::WhenReady(), [this] {
            Watch(UIManager::Instance().IsActiveAnyPopup, [this] { ChangeColor(); });
            // The count is watched too, because one popup can open over another while "any popup"
            // stays true.
            Watch(UIManager::Instance().ActivePopupsCount, [this] { ChangeColor(); });
        });
    }

    void ChangeColor()
    {
        const UIManager& ui = UIManager::Instance();
        // Both must hold: some popup is active, and the one of this category is registered.
        const bool open = ui.IsActiveAnyPopup.Value() && ui.IsRegistered(forCategory);
        highlight.Show(GetNode().Require<Image>(), overrideSprite, open);
    }

    EPopupsType forCategory{};
    Sprite overrideSprite;
    SpriteOverride highlight;
};

VANTOR_COMPONENT(WatchOpenPopupButton);

} // namespace vantor
