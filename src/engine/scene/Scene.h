#pragma once

#include "engine/scene/Node.h"

namespace vantor {

/// The tree of nodes and the order of a frame. There is one at a time; it takes all its nodes with it.
class Scene {
public:
    Scene();
    ~Scene();

    static Scene& Current();

    Node& Root() { return root; }

    /// Builds the scene from a template. Throws when the template is faulty.
    void Load(std::string templatePath);
    /// At the end of the frame, destroys every node that is not kept and builds the loaded template again.
    void Reload() { reloadRequested = true; }
    /// Moves the node to the top of the tree, where reloads leave it alone.
    void KeepAcrossReloads(Node& node);

    /// A frame up to its picture: posted work, starts, updates, routines, late updates, destruction and layout.
    void Update(float seconds);
    /// The rest of a frame, after its picture.
    void EndFrame();
    /// Does the layout that has been requested, for code that needs sizes at once.
    void SettleLayout();

    void Pause() { Broadcast(&Component::OnPause); }
    void Resume() { Broadcast(&Component::OnResume); }
    /// Tells the components that the program is about to end.
    void Quit() { Broadcast(&Component::OnQuit); }

    /// Asks the frame loop to end the program.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    int targetFrameRate = 60;
    bool keepsScreenAwake = false;

private:
    friend class Component;
    friend class Node;

    using Callback = void (Component::*)();

    /// A component that a pass calls, in the order in which they were first active.
    struct Listed {
        Ref<Component> component;
        std::uint64_t place = 0;
    };

    void Register(Component& component);
    void Wake(Component& component);
    void RunStarts();
    void RunEach(std::vector<Listed>& components, Callback callback, bool Component::*wanted);
    void RunDestructions();
    void Broadcast(Callback callback);

    Node root{""};
    std::string loadedPath;
    std::vector<Ref<Node>> kept;
    std::vector<Ref<Component>> startQueue;
    std::vector<Listed> updating;
    std::vector<Listed> lateUpdating;
    std::uint64_t registered = 0;
    /// The list that a pass goes through, and the index of the next component that it calls.
    const std::vector<Listed>* passing = nullptr;
    std::size_t nextInPass = 0;
    std::vector<Ref<Component>> layoutQueue;
    std::vector<Ref<Node>> destroyQueue;
    bool reloadRequested = false;
    bool quitRequested = false;
};

} // namespace vantor
