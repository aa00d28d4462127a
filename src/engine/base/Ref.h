#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace vantor {

namespace detail {
/// The generation of each slot. Slot 0 never matches, which makes it the empty id; it is all there is until the
/// first object is made.
inline constexpr std::uint32_t FirstGeneration = 1;
inline constinit const std::uint32_t* liveGenerations = &FirstGeneration;
} // namespace detail

/// Names one object for all time: a slot is reused only under a new generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    /// Asked every time a handle is used, so it is inline.
    bool IsAlive() const { return detail::liveGenerations[slot] == generation; }
};

/// Base of everything that a `Ref` can point to. Main thread only.
class Trackable {
public:
    Trackable();
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable();

    ObjectId Identity() const { return id; }

private:
    ObjectId id;
};

[[noreturn]] void ThrowMissingObject(const std::type_info& type);

/// A weak handle that knows when its target is gone. Using an empty one throws, so it is logged and never a crash.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : target(object), id(object ? object->Identity() : ObjectId()) {}
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get())
    {
    }

    T* Get() const { return id.IsAlive() ? target : nullptr; }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return id.IsAlive(); }
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

    T& operator*() const
    {
        if (!id.IsAlive())
            ThrowMissingObject(typeid(T*));
        return *target;
    }

private:
    T* target = nullptr;
    ObjectId id;
};

} // namespace vantor
