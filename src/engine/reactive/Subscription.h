#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace vantor {

/// Ends a connection when it is destroyed, replaced or told to. It may outlive what it is connected to.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onEnd) : onEnd(std::move(onEnd)) {}
    Subscription(Subscription&& other) noexcept : onEnd(std::exchange(other.onEnd, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    /// One subscription that ends all of these, last first.
    static Subscription All(std::vector<Subscription> parts);

    void End();
    explicit operator bool() const { return static_cast<bool>(onEnd); }

private:
    std::function<void()> onEnd;
};

} // namespace vantor
