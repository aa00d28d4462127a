#pragma once

#include <functional>
#include <vector>

namespace vantor {

/// Calls that a template binds by name, for a button's click or a clip's event: one text, or a list of them.
///
///     "HidePopup"                  the nearest component, from the node upwards, that exposes the method
///     "EmitParticle(1)"            with an argument: JSON, or a bare text or enum name
///     "UIBasicActions.ShowShop"    the nearest component of that type, else the first in the scene
class Action {
public:
    void operator()() const;
    bool IsEmpty() const { return calls.empty(); }
    void Add(std::function<void()> call) { calls.push_back(std::move(call)); }

private:
    std::vector<std::function<void()>> calls;
};

} // namespace vantor
