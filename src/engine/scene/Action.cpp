/*
 * Turns template text such as "Type.Method(argument)" into functions, and runs them in the order
 * written. A method without a type is bound while the template is read, to the nearest component
 * that exposes it; one with a type looks for its target anew at each call. A method that cannot be
 * bound fails at reading, not when the action runs.
 */
#include "engine/scene/Action.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateBuilder.h"

namespace vantor {
namespace {

struct Call {
    std::string type;
    std::string method;
    Json argument;
};

// Lets templates leave out the quotes around a word: shop becomes text, while 5, true and [1] are
// parsed as JSON. A bare null is text too.
Json ParseArgument(std::string_view text)
{
    const bool bare = !text.empty() && std::string_view("\"[{-0123456789").find(text[0]) == text.npos;
    return text.empty() ? Json() : bare && text != "true" && text != "false" ? Json(text) : Json::Parse(text);
}

Call ParseCall(std::string_view text)
{
    Call call;
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        // Cut off before the dot is sought, so a dot inside the argument does not split the name.
        call.argument = ParseArgument(Trim(text.substr(open + 1, text.size() - open - 2)));
        text = text.substr(0, open);
    }
    const std::size_t dot = text.find('.');
    call.type = dot == text.npos ? "" : text.substr(0, dot);
    // Without a dot, npos + 1 wraps round to 0 and the whole text is the method.
    call.method = text.substr(dot + 1);
    return call;
}

Component* ComponentOfType(const Node& node, const std::type_info& type)
{
    // Compares the exact type; a component of a derived class does not match.
    for (const auto& component : node.Components())
        if (const Component& candidate = *component; typeid(candidate) == type)
            return component.get();
    return nullptr;
}

// Tries the node and its ancestors first, then the whole scene, and throws when neither has one.
Component& NearestOfType(const Node& from, const std::type_info& type)
{
    for (const Node* node = &from; node; node = node->Parent())
        if (Component* found = ComponentOfType(*node, type))
            return *found;
    for (const Node* node : Scene::Current().Root().Subtree())
        if (Component* found = ComponentOfType(*node, type))
            return *found;
    ThrowMissingObject(type);
}

/// The target may not exist yet, so a spare component of its type answers for the method.
std::function<void()> BindByType(const Call& call, Node& node)
{
    const std::unique_ptr<Component> spare = ComponentRegistry::Create(call.type);
    Component& sample = *spare;
    if (!Bindings(sample).Bind(call.method, call.argument))
        throw JsonError(fmt::format("{} exposes no method \"{}\"", call.type, call.method));
    // The type's description outlives the spare, so keeping its address is fine.
    return [call, from = Ref(node), type = &typeid(sample)] {
        Bindings(NearestOfType(*from, *type)).Bind(call.method, call.argument)();
    };
}

std::function<void()> BindToNearest(const Call& call, const Node& from)
{
    for (const Node* node = &from; node; node = TemplateBuilder::Current().Above(*node))
        for (const auto& component : node->Components())
            if (auto bound = Bindings(*component).Bind(call.method, call.argument))
                return component->Guard(std::move(bound));
    throw JsonError(fmt::format("no component here or above exposes a method \"{}\"", call.method));
}

} // namespace

void Action::operator()() const
{
    for (const auto& call : calls)
        LogExceptions(call);
}

void Codec<Action>::Read(const Json& json, Action& action, JsonRules)
{
    // Reading again replaces the earlier calls.
    action = {};
    for (const Json& item : json.IsText() ? std::vector{json} : json.Items()) {
        if (item.IsNull() || item.AsText().empty())
            continue;
        const Call call = ParseCall(item.AsText());
        Node& node = TemplateBuilder::Current().NodeInHand();
        action.Add(call.type.empty() ? BindToNearest(call, node) : BindByType(call, node));
    }
}

} // namespace vantor
