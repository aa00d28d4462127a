/*
 * Gives each `Trackable` a slot and that slot's current generation, which handles compare to learn
 * whether their target still lives. Destruction raises the generation and frees the slot for a
 * later object.
 */
#include "engine/base/Ref.h"

#include "engine/base/Strings.h"

#include <stdexcept>
#include <vector>

namespace vantor {
namespace {

struct Slots {
    std::vector<std::uint32_t> generations{detail::FirstGeneration};
    std::vector<std::uint32_t> free;
};

// Never destroyed, because static objects may still hold handles while the program exits.
Slots& TheSlots()
{
    static auto* slots = new Slots;
    return *slots;
}

} // namespace

Trackable::Trackable()
{
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        // Growth may move the array, so the pointer that handles read through must follow it.
        detail::liveGenerations = slots.generations.data();
    }
    id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Trackable::~Trackable()
{
    // From here on, ids handed out for this object no longer match.
    ++TheSlots().generations[id.slot];
    TheSlots().free.push_back(id.slot);
}

void ThrowMissingObject(const std::type_info& type)
{
    throw std::logic_error("Used a " + ReplaceAll(TypeName(type), "*", "") + " that is missing or destroyed");
}

} // namespace vantor
