/*
 * Lays out the VIP panels as a grid fitted to the screen's shape, and handles selection and
 * scrolling for it. AddVip creates the panels as children of spawnRoot, and the other methods find
 * them there again, so no separate list has to be kept in step. A panel raises SelectedVipChanged
 * when it is chosen, DeselectAll raises it empty. SelectVip runs through two routines, one that
 * selects after a delay and one that slides the view, which a drag can stop.
 */
#include "vips/screens/VipsList.h"

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "ui/tween/Tween.h"
#include "vips/VIPManager.h"
#include "vips/screens/VipPanel.h"

#include <cmath>

namespace vantor {
namespace {

// The grid is laid out in points.
constexpr float PixelsPerPoint = 1.85f;
// In pixels, 140 * 1.85 = 259 for a large cell and 185 for a small one.
constexpr float LargeCell = 140 * PixelsPerPoint;
constexpr float SmallCell = 100 * PixelsPerPoint;
constexpr float Gap = 5 * PixelsPerPoint;
constexpr float EndMargins = 40 * PixelsPerPoint;

// A 4:3 screen, at 1.33, gets three large columns, and one at 1.6 four small ones. Between 1.4 and
// 1.5 the cells are small but the panels come from the large prefab, and AddVip sizes them to the
// cell.
constexpr float SmallCellsFromAspect = 1.4f;
constexpr float SmallPanelsFromAspect = 1.5f;
constexpr float SelectionDelay = 0.1f;
constexpr float ScrollSeconds = 1.f / 3;

bool HasLargeCells()
{
    return Screen::Aspect() < SmallCellsFromAspect;
}

/// How far along its travel the content must be for the window's middle to reach a place of it.
float ShareOfTravel(float place, float panelWidth, float content, float window)
{
    // With content of 1000 in a window of 400 there are 600 to travel; a place at 500 needs 300 of
    // them, a share of 0.5. A place at 100 would need -100 and is clamped to 0. Content that fits
    // the window has no travel and gives 0.
    const float travel = content - window;
    const float needed = place - window / 2;
    const float share = travel > 0 ? needed / travel : 0;
    Log::Info("Try fix vip list. Params: {}; {}; {}; {}; {}; {}; {}", place, panelWidth, content, window, travel,
              needed, share);
    return Clamp01(share);
}

} // namespace

VANTOR_COMPONENT(VipsList);

void VipsList::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(vipPanelPrefabSmall, vipPanelPrefabLarge, spawnRoot);
}

void VipsList::OnCreate()
{
    Grid& grid = spawnRoot->Require<Grid>();
    grid.cell = HasLargeCells() ? Vec2{LargeCell, LargeCell} : Vec2{SmallCell, SmallCell};
    grid.spacing = HasLargeCells() ? Vec2() : Vec2{Gap, Gap};
    grid.columns = PanelsCountInRow();
}

int VipsList::PanelsCountInRow()
{
    return HasLargeCells() ? 3 : 4;
}

void VipsList::AddVip(const VIPData& vip)
{
    const Prefab& prefab = Screen::Aspect() >= SmallPanelsFromAspect ? vipPanelPrefabSmall : vipPanelPrefabLarge;
    Node& panel = prefab.InstantiateInactive(*spawnRoot);
    panel.name = vip.ID;
    panel.SetSize(spawnRoot->Require<Grid>().cell);
    panel.Require<VipPanel>().SetVipData(vip, *this);
}

void VipsList::RemoveAllVips()
{
    spawnRoot->DestroyChildren();
}

std::vector<VipPanel*> VipsList::Panels() const
{
    std::vector<VipPanel*> panels;
    // A removed panel can still be among the children when its successor is added, and a search by
    // id would find the old one first.
    for (const auto& child : spawnRoot->Children())
        if (!child->IsBeingDestroyed())
            panels.push_back(&child->Require<VipPanel>());
    return panels;
}

VipPanel* VipsList::GetPanelByVipID(std::string_view ID) const
{
    for (VipPanel* panel : Panels())
        if (panel->VipID() == ID)
            return panel;
    return nullptr;
}

void VipsList::UpdateList(const std::vector<VIPData>& vips)
{
    for (int place = 0; place < std::ssize(vips); ++place) {
        if (VipPanel* panel = GetPanelByVipID(vips[place].ID)) {
            panel->GetNode().SetSiblingIndex(place);
            panel->UpdatePanel();
        }
    }
    UpdateLevelUpArrowsForAllsVips();
}

void VipsList::UpdadeVip(std::string_view ID)
{
    if (VipPanel* panel = GetPanelByVipID(ID))
        panel->UpdatePanel();
}

void VipsList::UpdateLevelUpArrowsForAllsVips()
{
    for (VipPanel* panel : Panels())
        panel->ActiveLevelUpArrow(VIPManager::Instance().IsReadyToLevelUp(panel->Vip()));
}

void VipsList::DeselectAll(bool sendEvent)
{
    for (VipPanel* panel : Panels())
        panel->Deselect();
    if (sendEvent)
        SelectedVipChanged.Raise(std::nullopt);
}

void VipsList::SelectVip(std::string ID)
{
    // With the book hidden there is nothing to scroll.
    if (IsActiveAndEnabled())
        StartRoutine(SelectAndScroll(std::move(ID), GetNode().Require<ScrollView>().Position()));
}

Routine VipsList::SelectAndScroll(std::string ID, float from)
{
    co_await Seconds(SelectionDelay);
    // Looked up after the delay, as the grid may have been rebuilt meanwhile.
    VipPanel* panel = GetPanelByVipID(ID);
    if (!panel)
        co_return;
    panel->Select(false);
    const float target = CalculateVerticalScrollPosition(*panel);
    Log::Info("Vip list new x position: {}", target);
    scrolling.Stop();
    // The calculated position has 1 at the top, the scroll view 0, hence 1 - target: 0.75 becomes
    // 0.25.
    scrolling = StartRoutine(Scroll(from, 1 - target));
}

Routine VipsList::Scroll(float from, float to)
{
    co_await NextFrame();
    const std::function<void(float)> slide = [this](float at) { GetNode().Require<ScrollView>().SetPosition(at); };
    co_await Tween::PerformFunction(slide, from, to, ScrollSeconds);
}

float VipsList::CalculateVerticalScrollPosition(const VipPanel& panel) const
{
    const Node& node = panel.GetNode();
    return 1 - ShareOfTravel(std::abs(node.LocalPosition().y), node.Size().x, spawnRoot->Size().y, GetNode().Size().y);
}

float VipsList::CalculateHotizontalScrollPosition(const VipPanel& panel) const
{
    const Node& node = panel.GetNode();
    const float place = node.LocalPosition().x - spawnRoot->LocalRect().min.x;
    return ShareOfTravel(place, node.Size().x, spawnRoot->Size().x, GetNode().Size().x);
}

Routine VipsList::UpdateSize()
{
    co_await NextFrame();
    Grid& grid = spawnRoot->Require<Grid>();
    ScrollView& view = GetNode().Require<ScrollView>();
    // Rounds up to whole rows: 10 panels in 4 columns give (10 + 3) / 4 = 3.
    const auto rows = (std::ssize(Panels()) + PanelsCountInRow() - 1) / PanelsCountInRow();
    grid.fitHeight = false;
    spawnRoot->SetSize({spawnRoot->Size().x, (grid.cell.y + Gap) * rows + EndMargins});
    Log::Info("Vips grid size {}, verticalPos {}", spawnRoot->Size().y, 1 - view.Position());
    co_await NextFrame();
    view.SetPosition(0);
}

} // namespace vantor
