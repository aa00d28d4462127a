#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Codec.h"

// What a component's source file includes to meet its templates:
//
//     VANTOR_COMPONENT(ClubPresenter);
//
//     void ClubPresenter::Expose(Bindings& bindings)
//     {
//         EXPOSE_FIELDS(marker, animation, openDelay);
//         EXPOSE_METHODS(OnTap, Close);
//     }

/// Lets templates use the class by its name.
#define VANTOR_COMPONENT(Class)                                                                                        \
    [[maybe_unused]] static const bool registered##Class =                                                             \
        ::vantor::ComponentRegistry::Add(#Class, []() -> ::vantor::Component* { return new Class; })

#define EXPOSE_FIELDS(...) bindings.fields.Add(#__VA_ARGS__, __VA_ARGS__)

/// Takes methods without overloads and with at most one parameter; `Bindings::Method` takes a lambda for the others.
#define EXPOSE_METHODS(...) VANTOR_RESCAN(VANTOR_RESCAN(VANTOR_EXPOSE_EACH(__VA_ARGS__))) static_assert(true)

#define VANTOR_EXPOSE_EACH(name, ...)                                                                                  \
    bindings.Method(#name, this, &std::remove_pointer_t<decltype(this)>::name);                                        \
    __VA_OPT__(VANTOR_EXPOSE_NEXT VANTOR_PARENTHESES(__VA_ARGS__))
#define VANTOR_EXPOSE_NEXT() VANTOR_EXPOSE_EACH
#define VANTOR_PARENTHESES ()
#define VANTOR_RESCAN(...) VANTOR_RESCAN4(VANTOR_RESCAN4(VANTOR_RESCAN4(VANTOR_RESCAN4(__VA_ARGS__))))
#define VANTOR_RESCAN4(...) VANTOR_RESCAN1(VANTOR_RESCAN1(VANTOR_RESCAN1(VANTOR_RESCAN1(__VA_ARGS__))))
#define VANTOR_RESCAN1(...) __VA_ARGS__

namespace vantor {

class Sprite;

namespace ComponentRegistry {
bool Add(std::string_view name, Component* (*create)());
/// Throws `JsonError` for a name that is not registered.
std::unique_ptr<Component> Create(std::string_view name);
} // namespace ComponentRegistry

/// The fields and methods that one component exposes.
class Bindings {
public:
    explicit Bindings(Component& component) { component.Expose(*this); }

    FieldList fields;

    void Method(std::string_view name, std::function<void()> call);

    template <class Self, class Result, class Class>
    void Method(std::string_view name, Self* self, Result (Class::*method)())
    {
        Method(name, [self, method] { static_cast<void>((self->*method)()); });
    }

    template <class Self, class Result, class Class, class Parameter>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Parameter))
    {
        methods.emplace_back(name, [self, method](const Json& argument) -> std::function<void()> {
            return [self, method, value = FromJson<std::decay_t<Parameter>>(argument)] { (self->*method)(value); };
        });
    }

    /// The call of a method with this argument; empty when there is no such method.
    std::function<void()> Bind(std::string_view name, const Json& argument) const;

private:
    std::vector<std::pair<std::string_view, std::function<std::function<void()>(const Json&)>>> methods;
};

/// The node that a name in the template being built refers to: "." for the component's own, else the nearest below
/// it, else the nearest below each of its ancestors in turn. With `suits`, nodes that fail it are passed over.
Node& FindInTemplate(std::string_view name, bool (*suits)(const Node&), const std::type_info& wanted);

/// In a template, a reference to a node or to one of its components is the node's name.
template <class T>
struct Codec<Ref<T>> {
    static constexpr EFieldKind Kind = EFieldKind::Other;

    static void Read(const Json& json, Ref<T>& reference, JsonRules)
    {
        if (json.IsNull())
            reference = nullptr;
        else if constexpr (std::is_same_v<T, Node>)
            reference = FindInTemplate(json.AsText(), nullptr, typeid(T));
        else
            reference = FindInTemplate(json.AsText(), Carries, typeid(T)).template Get<T>();
    }

private:
    static bool Carries(const Node& node) { return node.Get<T>() != nullptr; }
};

/// Declares a codec for a type that only templates hold.
#define VANTOR_TEMPLATE_CODEC(Type)                                                                                    \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static constexpr EFieldKind Kind = EFieldKind::Other;                                                          \
        static void Read(const Json& json, Type& value, JsonRules rules);                                              \
    }

class AudioClip;
class Curve;

VANTOR_TEMPLATE_CODEC(Action);
VANTOR_TEMPLATE_CODEC(AudioClip);
VANTOR_TEMPLATE_CODEC(Curve);
VANTOR_TEMPLATE_CODEC(Prefab);
VANTOR_TEMPLATE_CODEC(Sprite);

} // namespace vantor
