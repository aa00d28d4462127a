#pragma once

#include "engine/base/Enum.h"

#include <functional>
#include <variant>

namespace vantor {

VANTOR_ENUM(CheatType, ACTION, ACTION_INT, ACTION_FLOAT, ACTION_STRING, ACTION_INT_INT, ACTION_FLOAT_FLOAT,
            ACTION_ENUM);

/// What a cheat does. The parameters of the function decide which inputs its row gets.
struct CheatAction {
    using TextAction = std::function<void(const std::string&)>;

    template <class Function>
    requires(!std::is_same_v<Function, CheatAction>) CheatAction(Function function) : call(std::function(function)) {}

    /// The row offers the enum's names, and the action gets the chosen one.
    template <NamedEnum E>
    static CheatAction Choosing(TextAction action)
    {
        CheatAction cheat(std::move(action));
        for (const E value : ValuesOf<E>())
            cheat.choices.push_back(NameOf(value));
        return cheat;
    }

    CheatType Type() const { return choices.empty() ? static_cast<CheatType>(call.index()) : CheatType::ACTION_ENUM; }

    /// In the order of `CheatType`.
    std::variant<std::function<void()>, std::function<void(int)>, std::function<void(float)>, TextAction,
                 std::function<void(int, int)>, std::function<void(float, float)>>
        call;
    std::vector<std::string> choices;
};

} // namespace vantor
