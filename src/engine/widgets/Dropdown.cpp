/*
 * Shows the option at the selected index in a label and, on a click, builds a list of buttons from
 * two prefabs. The list is not a child of the control, so it is given the control's layer, scale,
 * width and place by hand. The subscriptions needed while it is open share one owner, so that
 * closing ends them together, whether a row, a press elsewhere or disabling the control led to it.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

namespace vantor {
namespace {

constexpr int AboveEverything = 30000;

float HeightOfChildren(const Node& node)
{
    float height = 0;
    for (const auto& child : node.Children())
        height += child->Size().y;
    return height;
}

} // namespace

VANTOR_COMPONENT(Dropdown);

void Dropdown::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(options, selected, label, list, row);
}

void Dropdown::OnCreate()
{
    Watch(selected, [this] { ShowChoice(); });
}

void Dropdown::SetOptions(std::vector<std::string> texts)
{
    options = std::move(texts);
    ShowChoice();
}

void Dropdown::ShowChoice()
{
    // An index outside the options, such as -1, or one left from a longer set, gives an empty
    // label.
    const int index = selected.Value();
    label->Set(index >= 0 && index < std::ssize(options) ? options[index] : "");
}

// The list hangs from the scene's root, where nothing clips it: below the control, or above when there is no room.
void Dropdown::OnPointerClick(const PointerEvent&)
{
    Close();
    Node& opened = list.Instantiate(Scene::Current().Root());
    openList = opened;
    opened.order = AboveEverything;
    // A layer that the prefab brings is kept; otherwise the nearest one among the control and its
    // ancestors is taken.
    for (const Node* above = &GetNode(); above && !opened.layer; above = above->Parent())
        opened.layer = above->layer;
    opened.SetScale(GetNode().ToWorld().xAxis.Length());
    Node& rows = opened.At("Rows");
    for (int i = 0; i < std::ssize(options); ++i)
        AddRow(rows, i);
    // The template's height is the limit: with 400, three rows of 60 give 180, and ten rows give
    // 400.
    opened.SetSize({GetNode().Size().x, std::min(opened.Size().y, HeightOfChildren(rows))});

    const Rect control = GetNode().WorldRect();
    // Must come after scaling and sizing, as both change the list's world height. The pivot then
    // goes on the edge that touches the control, so that the list extends away from it.
    const bool below = control.min.y - opened.WorldRect().Size().y >= Camera::Instance().View().min.y;
    opened.SetPivot({0.5f, below ? 1.f : 0.f});
    opened.SetWorldPosition(control.At({0.5f, below ? 0.f : 1.f}));
    whileOpen.Watch(Input::Instance().Pressed, [this](const Node* pressed) {
        if (!pressed || !openList || !pressed->IsWithin(*openList))
            Close();
    });
}

void Dropdown::AddRow(Node& rows, int index)
{
    auto& button = row.Instantiate<Button>(rows);
    button.GetNode().name = options[index];
    Ref(button.GetNode().GetInChildren<Text>())->Set(options[index]);
    whileOpen.Watch(button.Clicked, [this, index] {
        Close();
        selected.Set(index);
    });
}

void Dropdown::Close()
{
    whileOpen.EndSubscriptions();
    if (const Ref<Node> closing = std::exchange(openList, nullptr))
        closing->Destroy();
}

} // namespace vantor
