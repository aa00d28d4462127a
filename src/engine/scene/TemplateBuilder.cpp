/*
 * Builds a copy apart from the scene, so that a faulty template throws before the parent is
 * touched. `BuildNode` makes the tree and remembers each component with its JSON; `SetFields`
 * reads that JSON in a second round, when every node that a field might name exists. `nodeInHand`
 * follows the work and serves both the error messages and `FindInTemplate`, which reaches it
 * through the current builder.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"

namespace vantor {
namespace {

// Yields the low and the high corner as fractions of the parent, with y pointing up. Two numbers
// give a point, used for both corners: [0.5, 1] is the same as "top". Four give the low corner,
// then the high one.
Rect ReadAnchors(const Json& json)
{
    static const std::map<std::string, Rect> named{
        {"centre", {{.5, .5}, {.5, .5}}}, {"top", {{.5, 1}, {.5, 1}}},       {"bottom", {{.5, 0}, {.5, 0}}},
        {"left", {{0, .5}, {0, .5}}},     {"right", {{1, .5}, {1, .5}}},     {"top-left", {{0, 1}, {0, 1}}},
        {"top-right", {{1, 1}, {1, 1}}},  {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
        {"fill", {{0, 0}, {1, 1}}},       {"fill-x", {{0, .5}, {1, .5}}},    {"fill-y", {{.5, 0}, {.5, 1}}},
        {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}},
    };
    if (json.IsText()) {
        if (!named.contains(json.AsText()))
            throw JsonError(json.Dump() + " names no place");
        return named.at(json.AsText());
    }
    if (json.Items().size() != 4)
        return {FromJson<Vec2>(json), FromJson<Vec2>(json)};
    const auto sides = FromJson<std::vector<float>>(json);
    return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

/// Fills the parent but for the margins: one for all sides, or left, top, right and bottom.
void ApplyMargin(Node& node, const Json& json)
{
    const auto sides = json.IsNumber() ? std::vector(4, json.AsFloat()) : FromJson<std::vector<float>>(json);
    if (sides.size() != 4)
        throw JsonError("a margin has one number or four");
    // Margins 10, 20, 30, 40 give `low` (10, 40), which is left and bottom, and `total` (40, 60).
    // The size is then 40 by 60 less than the parent's, and with a pivot of (0.5, 0.5) the
    // position is (-10, 10). The pivot used is the one the node has at this moment.
    const Vec2 low{sides[0], sides[3]};
    const Vec2 total = low + Vec2{sides[2], sides[1]};
    node.SetAnchors({{0, 0}, {1, 1}});
    node.SetSizeDelta(-total);
    node.SetPosition(low - total * node.Pivot());
}

using Setter = void (*)(Node&, const Json&);

// The keys a node itself understands; `BuildNode` rejects others unless they name a component.
// "pivot" accepts the same forms as "anchor" and uses the centre, so "top-left" gives (0, 1) and
// "fill" gives (0.5, 0.5).
const std::map<std::string_view, Setter> NodeKeys{
    {"name", [](Node& node, const Json& json) { node.name = json.AsText(); }},
    {"active", [](Node& node, const Json& json) { node.SetActive(json.AsBool()); }},
    {"layer", [](Node& node, const Json& json) { ReadJson(json, node.layer); }},
    {"order", [](Node& node, const Json& json) { ReadJson(json, node.order); }},
    {"opacity", [](Node& node, const Json& json) { ReadJson(json, node.opacity); }},
    {"interactive", [](Node& node, const Json& json) { ReadJson(json, node.interactive); }},
    {"blocks", [](Node& node, const Json& json) { node.SetBlocksPointer(json.AsBool()); }},
    {"clip", [](Node& node, const Json& json) { ReadJson(json, node.clipsChildren); }},
    {"hitArea", [](Node& node, const Json& json) { ReadJson(json, node.hitArea); }},
    {"position", [](Node& node, const Json& json) { node.SetPosition(FromJson<Vec2>(json)); }},
    {"size", [](Node& node, const Json& json) { node.SetSizeDelta(FromJson<Vec2>(json)); }},
    {"scale", [](Node& node, const Json& json) { node.SetScale(FromJson<Vec2>(json)); }},
    {"rotation", [](Node& node, const Json& json) { node.SetRotation(json.AsFloat()); }},
    {"anchor", [](Node& node, const Json& json) { node.SetAnchors(ReadAnchors(json)); }},
    {"pivot", [](Node& node, const Json& json) { node.SetPivot(ReadAnchors(json).Centre()); }},
    {"margin", ApplyMargin},
};

// Tested before `NodeKeys`, so a node key must not begin with a capital letter.
bool NamesComponent(const std::string& key)
{
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

} // namespace

Node& TemplateBuilder::Build(const Json& data, bool forceInactive)
{
    root = std::make_unique<Node>("Node");
    try {
        BuildNode(*root, data);
        // `fields` points into `data`, which therefore has to stay alive and unchanged until this
        // loop is done.
        for (const auto& [component, fields] : components)
            SetFields(*component, *fields);
    } catch (const std::exception& error) {
        throw JsonError(fmt::format("Template {}, node {}: {}", label, nodeInHand->Path(), error.what()));
    }

    // The wish of the template is remembered and the root switched off, so that joining an active
    // parent wakes nothing. Each component then gets `OnLoad` with all fields of the copy filled,
    // and only afterwards is the copy activated.
    const bool active = root->IsActive() && !forceInactive;
    root->SetActive(false);
    Node& copy = parent.Adopt(std::move(root));
    for (const auto& entry : components)
        LogExceptions([&] { entry.first->OnLoad(); });
    copy.SetActive(active);
    return copy;
}

// A key whose value is null is left out, which lets a template drop what the one it uses has.
void TemplateBuilder::BuildNode(Node& node, const Json& data)
{
    nodeInHand = &node;
    // The name comes before the other keys, so that an error in any of them is reported under the
    // right path. Without one, the node keeps the name it was made with.
    ReadJson(data["name"].IsNull() ? Json(node.name) : data["name"], node.name);
    for (const auto& [key, value] : data.Members()) {
        if (value.IsNull() || key == "children")
            continue;
        if (NamesComponent(key))
            components.emplace_back(&node.Attach(ComponentRegistry::Create(key)), &value);
        else if (const auto setter = NodeKeys.find(key); setter != NodeKeys.end())
            setter->second(node, value);
        else
            throw JsonError(fmt::format("a node has no \"{}\"", key));
    }
    for (const Json& child : data["children"].Items())
        BuildNode(node.AddChild("Node"), child);
}

void TemplateBuilder::SetFields(Component& component, const Json& data)
{
    // Has to be set before reading, since fields that name nodes are looked up starting from here.
    nodeInHand = &component.GetNode();
    if (data.Members().empty())
        return;
    Bindings bindings(component);
    // Offered for every component, beside the fields that it binds itself.
    bindings.fields.Add("enabled", component.enabled);
    try {
        bindings.fields.Read(data, {.strict = true});
    } catch (const JsonError& error) {
        // Puts the component's type in front of the message; `Build` adds the template and the
        // node.
        throw JsonError(fmt::format("{}.{}", TypeName(typeid(component)), error.what()));
    }
}

Node& FindInTemplate(std::string_view name, bool (*suits)(const Node&), const std::type_info& wanted)
{
    Node& own = TemplateBuilder::Current().NodeInHand();
    // Widens the search one ancestor at a time, so the nearest match wins: at each level `Find` is
    // asked first, then the level's own name is compared. "." stands for the node in hand. The
    // copy has no parent yet, so the search ends at its root and does not reach the scene. A null
    // `suits` accepts any node with the name.
    for (Node* scope = &own; scope; scope = scope->Parent())
        for (Node* candidate : {name == "." ? &own : scope->Find(name), scope->name == name ? scope : nullptr})
            if (candidate && (!suits || suits(*candidate)))
                return *candidate;
    throw JsonError(fmt::format("there is no {} named \"{}\"", TypeName(wanted), name));
}

} // namespace vantor
