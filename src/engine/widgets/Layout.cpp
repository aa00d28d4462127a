/*
 * Arranges child nodes in rows, columns or grids. The base gathers the active children that are
 * not ignored and hands them to the derived class's arrangement, which works out the content's
 * total size, lets the base fit the node and position the content, and then puts each item in a
 * cell. Rows and columns share one algorithm, written against pointers to the coordinates along
 * and across the line. Local y points up, so whatever runs downwards starts from the maximum.
 */
#include "engine/widgets/Layout.h"

#include "engine/scene/Bindings.h"

#include <algorithm>

namespace vantor {
namespace {

float FlexOf(const Node& item)
{
    const auto* element = item.Get<LayoutElement>();
    return element ? element->flex : 0;
}

} // namespace

VANTOR_COMPONENT(LayoutElement);
VANTOR_COMPONENT(Row);
VANTOR_COMPONENT(Column);
VANTOR_COMPONENT(Grid);

void LayoutElement::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(ignored, flex);
}

void Layout::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(spacing, padding, align, fitWidth, fitHeight);
}

void Layout::OnChildrenChanged()
{
    if (!arranging)
        RequestLayout();
}

void Layout::UpdateLayout()
{
    std::vector<Node*> items;
    for (const auto& child : GetNode().Children())
        if (const auto* element = child->Get<LayoutElement>(); child->IsActive() && !(element && element->ignored))
            items.push_back(child.get());
    // Arranging resizes the node and its children, which can report back as changes; the flag
    // keeps these from requesting yet another layout.
    arranging = true;
    if (IsEnabled())
        Arrange(items);
    arranging = false;
}

Rect Layout::PlaceContent(Vec2 size)
{
    Node& node = GetNode();
    const Vec2 padded = size + padding * 2;
    if (fitWidth || fitHeight)
        node.SetSize({fitWidth ? padded.x : node.Size().x, fitHeight ? padded.y : node.Size().y});
    // `Room()` is read after the fit, so a fitted axis has nothing to spare. Otherwise `align`
    // divides the rest: 200 of content in a node 300 wide with padding 10 leaves 80, and at 0.5
    // starts 10 + 40 = 50 from the left.
    const Vec2 corner = node.LocalRect().min + padding + (Room() - size) * align;
    return {corner, corner + size};
}

void Layout::Place(Node& item, const Rect& cell) const
{
    // A node's position is that of its pivot, hence the last term on top of the aligned corner.
    item.SetLocalPosition(cell.min + (cell.Size() - item.Size()) * align + item.Size() * item.Pivot());
}

void Stack::Expose(Bindings& bindings)
{
    Layout::Expose(bindings);
    EXPOSE_FIELDS(stretch, shrink);
}

void Stack::ResizeItems(const std::vector<Node*>& items) const
{
    // The loop takes off one spacing for each item, but there is one gap fewer than items, so one
    // is added beforehand. In a room of 300 with spacing 10, a fixed 100 and flexes of 1 and 2
    // leave 310 - 110 - 10 - 10 = 180, shared as 60 and 120.
    float spare = Room().*along + spacing.*along;
    float totalFlex = 0;
    for (const Node* item : items) {
        totalFlex += FlexOf(*item);
        spare -= spacing.*along + (FlexOf(*item) > 0 ? 0 : item->Size().*along);
    }
    const float count = static_cast<float>(items.size());
    // Without items this divides by zero, but then the loop that uses the share does not run.
    const float share = (Room().*along - spacing.*along * (count - 1)) / count;
    for (Node* item : items) {
        Vec2 size = item->Size();
        if (FlexOf(*item) > 0)
            size.*along = std::max(spare, 0.f) * FlexOf(*item) / totalFlex;
        else if (shrink && spare < 0)
            size.*along = std::min(size.*along, share);
        if (stretch)
            size.*across = Room().*across;
        if (size != item->Size())
            item->SetSize(size);
    }
}

void Stack::Arrange(const std::vector<Node*>& items)
{
    ResizeItems(items);
    Vec2 total;
    for (const Node* item : items) {
        total.*along += item->Size().*along + (item == items.front() ? 0 : spacing.*along);
        total.*across = std::max(total.*across, item->Size().*across);
    }

    const Rect content = PlaceContent(total);
    float taken = 0;
    for (Node* item : items) {
        const float length = item->Size().*along;
        Rect cell = content;
        // A column counts down from the top: in content from 0 to 100, two items of 30 with
        // spacing 10 get 70 to 100 and 30 to 60.
        cell.min.*along = along == &Vec2::x ? content.min.x + taken : content.max.y - taken - length;
        cell.max.*along = cell.min.*along + length;
        Place(*item, cell);
        taken += length + spacing.*along;
    }
}

void Grid::Expose(Bindings& bindings)
{
    Layout::Expose(bindings);
    EXPOSE_FIELDS(cell, columns);
}

void Grid::Arrange(const std::vector<Node*>& items)
{
    const int count = static_cast<int>(items.size());
    const Vec2 size = cell != Vec2() || items.empty() ? cell : items.front()->Size();
    const Vec2 pitch = size + spacing;
    // The last cell in a row needs no spacing after it, so one is added to the room: (320 + 10) /
    // 110 gives 3 cells of 100. The cast saturates because a pitch of zero can make the quotient
    // infinite.
    const int across = std::max(columns > 0 ? columns : SaturatingCast<int>((Room().x + spacing.x) / pitch.x), 1);
    const auto cells = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };

    // Seven items, three across, need (7 - 1) / 3 + 1 = 3 rows; the spacing after the last column
    // and row is taken off.
    const Rect content =
        PlaceContent(count ? pitch * cells(std::min(across, count), (count - 1) / across + 1) - spacing : Vec2());
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = Vec2{content.min.x, content.max.y - size.y} + pitch * cells(i % across, -(i / across));
        Place(*items[i], {corner, corner + size});
    }
}

} // namespace vantor
