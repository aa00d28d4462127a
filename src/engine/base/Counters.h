#pragma once

#include <cstdint>

namespace vantor {

/// How often the engine has done its costly kinds of work. A frame in which nothing changed adds to none.
struct Counters {
    static inline std::int64_t TextsShaped = 0;
    static inline std::int64_t TexturesUploaded = 0;
    static inline std::int64_t LayoutsDone = 0;
};

} // namespace vantor
