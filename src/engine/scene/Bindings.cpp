/*
 * Keeps the factories that create components by name, and looks up a component's exposed method by
 * name, giving back a call with its argument already bound.
 */
#include "engine/scene/Bindings.h"

#include <fmt/core.h>

namespace vantor {
namespace {

std::map<std::string_view, Component* (*)()>& Factories()
{
    // Registration runs in static initialisers of other source files, in no fixed order between
    // them, so the map is made on first use.
    static std::map<std::string_view, Component* (*)()> factories;
    return factories;
}

} // namespace

bool ComponentRegistry::Add(std::string_view name, Component* (*create)())
{
    return Factories().emplace(name, create).second;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name)
{
    const auto found = Factories().find(name);
    if (found == Factories().end())
        throw JsonError(fmt::format("there is no component \"{}\"", name));
    return std::unique_ptr<Component>(found->second());
}

void Bindings::Method(std::string_view name, std::function<void()> call)
{
    methods.emplace_back(name, [call = std::move(call)](const Json&) { return call; });
}

std::function<void()> Bindings::Bind(std::string_view name, const Json& argument) const
{
    for (const auto& [methodName, bind] : methods)
        if (methodName == name)
            return bind(argument);
    return nullptr;
}

} // namespace vantor
