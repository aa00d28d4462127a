#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// A shipped sound, by its name in "Sounds/index.json"; it may be empty. Templates write one as its name.
class AudioClip {
public:
    AudioClip() = default;
    /// Empty when there is none of that name.
    static AudioClip Find(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Name() const { return name; }
    float Length() const { return length; }

private:
    std::string name;
    float length = 0;
};

} // namespace vantor
