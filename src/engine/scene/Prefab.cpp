/*
 * Expands JSON templates into complete trees and hands them to `TemplateBuilder`, which makes
 * nodes of them. A path goes through `Expanded` to `ExpandFile`, which fills in the parameters and
 * passes the root to `Expand`; that works in "use" and "with" and calls `ExpandFile` again for
 * each template in use. Raw and expanded templates sit in two static maps keyed by the path in
 * lower case. Nothing here empties them, so a file that has been read once is not read again.
 */
#include "engine/scene/Prefab.h"

#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/serial/Resources.h"

#include <algorithm>

namespace vantor {
namespace {

/// Deeper than this, templates use each other in a circle.
constexpr int DeepestUse = 24;

std::string FileOf(std::string_view path)
{
    return std::string(path) + ".json";
}

const Json& Source(std::string_view path)
{
    // References into a `std::map` survive later insertions, so the returned one stays valid. When
    // reading throws, nothing is stored and the next call reads again.
    static std::map<std::string, Json> sources;
    const std::string key = ToLower(path);
    const auto found = sources.find(key);
    return found != sources.end() ? found->second
                                  : sources.emplace(key, Resources::ReadJson(FileOf(path))).first->second;
}

/// Replaces each text "$name" by the argument of that name, and "${name}" inside a longer text.
void Substitute(Json& value, const Json& arguments)
{
    if (value.IsArray()) {
        for (Json& item : value.Items())
            Substitute(item, arguments);
    } else if (value.IsObject()) {
        for (auto& member : value.Members())
            Substitute(member.second, arguments);
    } else if (value.IsText() && value.AsText().find('$') != std::string::npos) {
        // A text that is only "$count" takes the argument itself and so keeps its type: with count
        // 3 it becomes the number 3, while "x${count}" becomes the text "x3". A text that starts
        // with "$" but matches no argument goes through the replacement below.
        if (const Json* whole = value.AsText().starts_with('$') ? arguments.Find(value.AsText().substr(1)) : nullptr)
            value = *whole;
        else
            for (const auto& [name, argument] : arguments.Members())
                value = ReplaceAll(value.AsText(), "${" + name + "}",
                                   argument.IsText() ? argument.AsText() : argument.Dump());
    }
}

/// Objects merge key by key, children are appended, and everything else is replaced.
void Merge(Json& base, const Json& changes)
{
    // A null in `changes` replaces the value in `base` like anything else; `TemplateBuilder` later
    // skips null keys, so this is how a key is dropped.
    for (const auto& [key, value] : changes.Members()) {
        Json& slot = base.Slot(key);
        if (key == "children")
            slot.Items().insert(slot.Items().end(), value.Items().begin(), value.Items().end());
        else if (slot.IsObject() && value.IsObject())
            Merge(slot, value);
        else
            slot = value;
    }
}

// Searches level by level, so the node nearest to `root` wins. For "Row/Icon" it settles on the
// first "Row" and looks for "Icon" at any depth below that one only. The result points into the
// tree, which lets the caller change it in place.
Json* FindDescendant(Json& root, std::string_view path)
{
    const std::size_t slash = path.find('/');
    std::vector<Json*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        if (!queue[next]->Has("children"))
            continue;
        for (Json& child : queue[next]->Slot("children").Items()) {
            if (child["name"] == Json(path.substr(0, slash)))
                return slash == path.npos ? &child : FindDescendant(child, path.substr(slash + 1));
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Declared ahead because `ExpandFile` and `Expand` call each other.
Json Expand(Json node, int depth);

Json ExpandFile(std::string_view path, const Json& given, int depth)
{
    // Counts nested uses, starting at 0: a chain of 25 files passes and the 26th throws. This
    // check stands outside the `try`, so the message gets the names of the files that led here.
    if (depth > DeepestUse)
        throw JsonError("templates use each other in a circle");
    Json root = Source(path);
    try {
        // The template's own "params" are both the list of permitted names and their defaults;
        // `given` overrides them one by one.
        Json arguments = root["params"];
        for (const auto& [name, value] : given.Members()) {
            if (!arguments.Has(name))
                throw JsonError(fmt::format("there is no parameter \"{}\"", name));
            arguments.Set(name, value);
        }
        // Must go before the tree is built, since `TemplateBuilder` rejects keys it does not know.
        root.Erase("params");
        if (!arguments.IsNull())
            Substitute(root, arguments);
        // "ui/Button" is named "Button"; without a slash, `rfind` gives `npos`, which plus one is
        // 0, so the whole path is taken. Being set before `Expand`, this name also wins over that
        // of a template the root itself uses.
        if (!root.Has("name"))
            root.Set("name", path.substr(path.rfind('/') + 1));
        return Expand(std::move(root), depth + 1);
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", FileOf(path), error.what()));
    }
}

Json Expand(Json node, int depth)
{
    // Children come first, while the list holds only the node's own; those that `Merge` brings
    // together from the used template are already expanded. `depth` is passed on unchanged because
    // it measures uses, not levels of the tree.
    if (node.Has("children"))
        for (Json& child : node.Slot("children").Items())
            child = Expand(std::move(child), depth);

    // Set aside before the merge and applied after it, so that the paths can reach nodes of the
    // used template as well as the node's own children.
    const Json overrides = node["with"];
    node.Erase("with");
    if (node.Has("use")) {
        Json base = ExpandFile(node["use"].AsText(), node["args"], depth);
        node.Erase("use");
        node.Erase("args");
        // The node is laid over the template, so its keys win: a use of a template with size [10,
        // 10] that says [80, 20] gets [80, 20].
        Merge(base, node);
        node = std::move(base);
    }
    for (const auto& [path, changes] : overrides.Members()) {
        Json* target = FindDescendant(node, path);
        if (!target)
            throw JsonError(fmt::format("node {} has no \"{}\" to change", node["name"].Dump(), path));
        Merge(*target, Expand(changes, depth));
    }
    return node;
}

std::shared_ptr<const Json> Expanded(std::string_view path)
{
    static std::map<std::string, std::shared_ptr<const Json>> templates;
    // The slot stays null when expansion throws, so a later call tries again instead of returning
    // a broken template.
    std::shared_ptr<const Json>& slot = templates[ToLower(path)];
    if (!slot)
        slot = std::make_shared<Json>(ExpandFile(path, nullptr, 0));
    return slot;
}

} // namespace

bool Prefab::Exists(std::string_view path)
{
    return Resources::Exists(FileOf(path));
}

Prefab Prefab::Load(std::string_view path)
{
    Prefab prefab;
    prefab.path = path;
    prefab.data = Expanded(path);
    return prefab;
}

Prefab Prefab::FromData(const Json& data, std::string label)
{
    // The result is not cached. `label` takes the place of the path, and `Data` throws for an
    // empty path, so the label must not be empty.
    Prefab prefab;
    prefab.path = std::move(label);
    prefab.data = std::make_shared<Json>(Expand(data, 0));
    return prefab;
}

const Json& Prefab::Data() const
{
    if (path.empty())
        ThrowMissingObject(typeid(Prefab));
    // Reached by prefabs that were read as a path; the result is kept, so later copies skip the
    // lookup.
    if (!data)
        data = Expanded(path);
    return *data;
}

Node& Prefab::Instantiate(Node& parent) const
{
    return TemplateBuilder(path, parent).Build(Data(), false);
}

Node& Prefab::InstantiateInactive(Node& parent) const
{
    return TemplateBuilder(path, parent).Build(Data(), true);
}

// A template that is named by its path is read only when it is first used.
void Codec<Prefab>::Read(const Json& json, Prefab& prefab, JsonRules)
{
    // A node written in place borrows the label of the builder at work, so it can only be read
    // while a `TemplateBuilder` is alive. For a path only existence is checked, which lets a
    // template have a field that refers to itself without endless expansion.
    prefab = json.IsObject() ? Prefab::FromData(json, TemplateBuilder::Current().Label()) : Prefab();
    if (json.IsObject() || json.IsNull())
        return;
    if (!Prefab::Exists(json.AsText()))
        throw JsonError(fmt::format("there is no template {}", json.Dump()));
    prefab.path = json.AsText();
}

} // namespace vantor
