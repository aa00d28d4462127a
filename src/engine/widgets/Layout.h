#pragma once

#include "engine/scene/Node.h"

namespace vantor {

/// Tells a layout how to treat this child.
class LayoutElement final : public Component {
public:
    bool ignored = false;
    /// Its share of the room that the others leave along a row or column; 0 keeps its own size.
    float flex = 0;

    void Expose(Bindings& bindings) override;
};

/// Places its node's active children by their sizes, again whenever they or the node change.
class Layout : public Component {
public:
    Vec2 spacing;
    /// At the left and right, and at the top and bottom.
    Vec2 padding;
    /// Where the children stand when there is room to spare: [0, 1] is the top left.
    Vec2 align{0.5f, 0.5f};
    /// The node takes the width, or the height, of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;

    /// After a change of the fields above.
    void Refresh() { RequestLayout(); }
    void Expose(Bindings& bindings) override;

protected:
    virtual void Arrange(const std::vector<Node*>& items) = 0;

    Vec2 Room() const { return GetNode().Size() - padding * 2; }
    /// Fits the node to content of this size, and gives the content's rectangle.
    Rect PlaceContent(Vec2 size);
    /// Puts the item in the cell as `align` says.
    void Place(Node& item, const Rect& cell) const;

private:
    void OnCreate() override { RequestLayout(); }
    void OnResize() override { OnChildrenChanged(); }
    void OnChildrenChanged() override;
    void UpdateLayout() override;

    bool arranging = false;
};

/// A row runs from left to right, and a column from top to bottom.
class Stack : public Layout {
public:
    /// Children take all the room across the line.
    bool stretch = false;
    /// Children that overflow the line together are narrowed, none beyond an equal share of it.
    bool shrink = false;

    void Expose(Bindings& bindings) override;

protected:
    Stack(float Vec2::*along, float Vec2::*across) : along(along), across(across) {}

private:
    void Arrange(const std::vector<Node*>& items) override;
    void ResizeItems(const std::vector<Node*>& items) const;

    float Vec2::*along;
    float Vec2::*across;
};

class Row final : public Stack {
public:
    Row() : Stack(&Vec2::x, &Vec2::y) {}
};

class Column final : public Stack {
public:
    Column() : Stack(&Vec2::y, &Vec2::x) {}
};

/// Fills rows of equal cells from the top left.
class Grid final : public Layout {
public:
    /// The first child's size when zero.
    Vec2 cell;
    /// As many as fit when 0, but at least one.
    int columns = 0;

    void Expose(Bindings& bindings) override;

private:
    void Arrange(const std::vector<Node*>& items) override;
};

} // namespace vantor
