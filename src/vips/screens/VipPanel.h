#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "vips/VIPData.h"

#include <optional>

namespace vantor {

class Image;
class Text;
class VipsList;

/// One headshot of the grid: a portrait with its level, or a silhouette.
class VipPanel final : public Component {
public:
    /// The panel stays hidden until its picture has arrived.
    void SetVipData(const VIPData& vip, VipsList& list);
    const std::string& VipID() const { return vipID; }
    /// As the roster has it now.
    VIPData Vip() const;
    bool IsUnlockedVip() const { return Vip().Unlocked; }

    /// A locked VIP only takes the selection away from the others.
    void Select(bool sendDeselectEvent);
    void Deselect();
    void ActiveLevelUpArrow(bool active);
    void UpdatePanel();

    void Expose(Bindings& bindings) override;

private:
    void Start() override;

    /// Whether the picture is the wrong one of the two.
    bool UpdateSprite() const { return showsUnlocked != IsUnlockedVip(); }
    void LoadPortrait();

    Ref<Node> selected;
    Ref<Image> portrait;
    Ref<Node> label;
    Ref<Text> levelLabel;
    Ref<Node> levelUpIndicator;
    /// The paper behind the sitter. Each VIP keeps one of the colours.
    Ref<Image> studio;
    std::vector<Color> studioColors;
    Color lockedColor;

    Ref<VipsList> parent;
    std::string vipID;
    std::optional<bool> showsUnlocked;
};

} // namespace vantor
