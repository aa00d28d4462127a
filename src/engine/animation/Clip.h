#pragma once

#include "engine/scene/Bindings.h"

namespace vantor {

/// One state of an animator: keyframe tracks over the nodes of its template, and calls at given moments.
struct Clip {
    /// Writes one property of one node as it is at a time.
    using Track = std::function<void(float time)>;

    struct Tracks {
        std::vector<Track> all;
        float lastKey = 0;
    };

    struct Moment {
        float time = 0;
        Action action;
    };

    /// Seconds; 0 runs to the last key or event.
    float length = 0;
    bool loop = false;
    /// The clip that follows this one's end.
    std::string next;
    /// The clips that triggers lead to from this one.
    std::map<std::string, std::string> on;
    Tracks tracks;
    std::vector<Moment> events;

    float Length() const;
    void Pose(float time) const;

    VANTOR_FIELDS(length, loop, next, on, tracks, events)
};

VANTOR_TEMPLATE_CODEC(Clip::Tracks);
VANTOR_TEMPLATE_CODEC(Clip::Moment);

} // namespace vantor
