#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Prefab.h"
#include "vips/VIPData.h"

namespace vantor {

class VipPanel;

/// The grid of all VIPs. It stands beside the scroll view that slides it.
class VipsList final : public Component, public PointerTarget {
public:
    Event<std::optional<VIPData>> SelectedVipChanged;

    void AddVip(const VIPData& vip);
    void RemoveAllVips();
    /// Puts the panels in this order, and refreshes them.
    void UpdateList(const std::vector<VIPData>& vips);
    void UpdadeVip(std::string_view ID);
    void UpdateLevelUpArrowsForAllsVips();
    void DeselectAll(bool sendEvent);
    /// A moment later, selects the VIP and scrolls to it.
    void SelectVip(std::string ID);
    /// Null when the VIP has none.
    VipPanel* GetPanelByVipID(std::string_view ID) const;

    static int PanelsCountInRow();
    /// Where the panel is nearest to the middle: from 1 at the top to 0 at the bottom, and from 0 at the left.
    float CalculateVerticalScrollPosition(const VipPanel& panel) const;
    float CalculateHotizontalScrollPosition(const VipPanel& panel) const;
    /// Sizes the grid for its rows, and goes back to the top.
    Routine UpdateSize();

    void Expose(Bindings& bindings) override;
    void OnBeginDrag(const PointerEvent&) override { scrolling.Stop(); }

private:
    void OnCreate() override;

    std::vector<VipPanel*> Panels() const;
    Routine SelectAndScroll(std::string ID, float from);
    Routine Scroll(float from, float to);

    Prefab vipPanelPrefabSmall;
    Prefab vipPanelPrefabLarge;
    Ref<Node> spawnRoot;

    RoutineHandle scrolling;
};

} // namespace vantor
