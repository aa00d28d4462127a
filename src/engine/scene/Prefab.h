#pragma once

#include "engine/scene/Node.h"

namespace vantor {

class Json;

/// A stored tree of nodes, from which copies are made; docs/templates.md describes the format.
/// As a field it is written as a resource path, or as a node in place. Errors name the file and the node.
class Prefab {
public:
    Prefab() = default;

    static bool Exists(std::string_view path);
    /// The resource at this path, which has no ending. Throws when it is missing or faulty.
    static Prefab Load(std::string_view path);
    /// A template that is no resource, such as a downloaded one; `label` stands for it in errors.
    static Prefab FromData(const Json& data, std::string label);

    explicit operator bool() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    /// The root node, with every "use" worked in.
    const Json& Data() const;

    /// The copy is complete before any of it is created, and is not added at all when the template is faulty.
    Node& Instantiate(Node& parent) const;
    /// The same, but the copy is inactive whatever the template says, so it can be set up before it is created.
    Node& InstantiateInactive(Node& parent) const;

    template <class T>
    T& Instantiate(Node& parent) const
    {
        return Instantiate(parent).Require<T>();
    }

private:
    template <class T>
    friend struct Codec;

    std::string path;
    mutable std::shared_ptr<const Json> data;
};

} // namespace vantor
