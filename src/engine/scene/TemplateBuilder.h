#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/SceneInstance.h"

namespace vantor {

class Json;

/// Makes one copy of a template: first all its nodes and components, then their fields, which may name any of them.
class TemplateBuilder : private SceneInstance<TemplateBuilder> {
public:
    TemplateBuilder(std::string label, Node& parent) : label(std::move(label)), parent(parent) {}

    Node& Build(const Json& data, bool forceInactive);

    /// For the fields that are being read.
    static TemplateBuilder& Current() { return Instance(); }
    const std::string& Label() const { return label; }
    Node& NodeInHand() const { return *nodeInHand; }
    /// The node's parent, also for the copy's root, which gets its own only when it is complete.
    const Node* Above(const Node& node) const { return &node == root.get() ? &parent : node.Parent(); }

private:
    friend class SceneInstance<TemplateBuilder>;

    void BuildNode(Node& node, const Json& data);
    void SetFields(Component& component, const Json& data);

    std::string label;
    Node& parent;
    std::unique_ptr<Node> root;
    Node* nodeInHand = nullptr;
    std::vector<std::pair<Component*, const Json*>> components;
};

} // namespace vantor
