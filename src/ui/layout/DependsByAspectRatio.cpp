/*
 * Adjusts nodes to the screen's shape as they are created. Each component holds a list of entries,
 * each tagged with an aspect ratio; one shared search finds the closest entry, and the component
 * applies it to its node or, for the pulse, to its own settings. An empty list leaves everything
 * as it was laid out. Nothing here watches the screen, so a later change of shape has no effect.
 */
#include "engine/base/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/serial/Record.h"
#include "ui/effects/IndicatorPulse.h"
#include "ui/layout/ResizeType.h"

#include <cmath>

namespace vantor {

// Each of these components picks, once, the values that were laid out for the shape nearest to the screen's.
namespace {

struct PositionForAspectRatio {
    float AspectRatio = 0;
    Vec2 Position;
    VANTOR_FIELDS(AspectRatio, Position)
};

struct ScaleForAspectRatio {
    float AspectRatio = 0;
    // Starts at 1 rather than 0, which would shrink the node to nothing.
    Vec2 Scale{1, 1};
    VANTOR_FIELDS(AspectRatio, Scale)
};

struct SizeForAspectRatio {
    float AspectRatio = 0;
    Vec2 Size;
    VANTOR_FIELDS(AspectRatio, Size)
};

// The defaults are the pulse's own, so an entry has to differ only in what its shape needs.
struct PulsceByAspectRatio {
    float AspectRatio = 0;
    float MinimalScale = IndicatorPulse::DEF_SCALE_MIN;
    float MaximumScale = IndicatorPulse::DEF_SCALE_MAX;
    float TimeBump = IndicatorPulse::DEF_TIME_BUMP;
    float TimeBreak = IndicatorPulse::DEF_TIME_BREAK;
    VANTOR_FIELDS(AspectRatio, MinimalScale, MaximumScale, TimeBump, TimeBreak)
};

/// The last of the nearest entries; none for an empty list.
template <class Entry>
const Entry* Nearest(const std::vector<Entry>& entries)
{
    // Ratios are compared by plain difference, so entries must be written in the same form as
    // Screen::Aspect() gives.
    const auto distance = [](const Entry& entry) { return std::abs(entry.AspectRatio - Screen::Aspect()); };
    const Entry* best = nullptr;
    // The "or equal" lets a later entry win a tie. On a screen of 1.75, entries of 1.5 and 2 are
    // both 0.25 away, and the one for 2 is taken. The result points into the list and is good only
    // while the list stays unchanged.
    for (const Entry& entry : entries)
        if (!best || distance(entry) <= distance(*best))
            best = &entry;
    return best;
}

class PositionDependsByAspectRatio final : public Component {
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(positions); }

    void OnCreate() override
    {
        if (const auto* entry = Nearest(positions))
            GetNode().SetLocalPosition(entry->Position);
    }

    std::vector<PositionForAspectRatio> positions;
};

class OffsetDependsByAspectRatio final : public Component {
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(offsets); }

    void OnCreate() override
    {
        // The entry is added to the position the node already has, unlike the component above,
        // which replaces it. Applying it twice would move the node twice.
        if (const auto* entry = Nearest(offsets))
            GetNode().SetPosition(GetNode().Position() + entry->Position);
    }

    std::vector<PositionForAspectRatio> offsets;
};

class ScaleDependsByAspectRatio final : public Component {
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(scales); }

    void OnCreate() override
    {
        if (const auto* entry = Nearest(scales))
            GetNode().SetScale(entry->Scale);
    }

    std::vector<ScaleForAspectRatio> scales;
};

class SizeDependsByAspectRatio final : public Component {
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(sizes, Type); }

    void OnCreate() override
    {
        // The entry's size goes through Resized, so with Type at Width the node keeps its own
        // height whatever the entry says.
        if (const auto* entry = Nearest(sizes))
            GetNode().SetSizeDelta(Resized(GetNode().SizeDelta(), entry->Size, Type));
    }

    std::vector<SizeForAspectRatio> sizes;
    ResizeType Type = ResizeType::WidthAndHeight;
};

class IndicatorPulseDependsByAspectRation final : public IndicatorPulse {
    void Expose(Bindings& bindings) override
    {
        // The base fields have to be exposed as well, since this override hides the base's
        // version.
        IndicatorPulse::Expose(bindings);
        EXPOSE_FIELDS(scales);
    }

    void OnCreate() override
    {
        // A matching entry replaces all four settings together, so values set on the component
        // itself count only when the list is empty.
        if (const auto* entry = Nearest(scales)) {
            MinimalScale = entry->MinimalScale;
            MaximalScale = entry->MaximumScale;
            TimeBump = entry->TimeBump;
            TimeBreak = entry->TimeBreak;
        }
    }

    std::vector<PulsceByAspectRatio> scales;
};

} // namespace

VANTOR_COMPONENT(PositionDependsByAspectRatio);
VANTOR_COMPONENT(OffsetDependsByAspectRatio);
VANTOR_COMPONENT(ScaleDependsByAspectRatio);
VANTOR_COMPONENT(SizeDependsByAspectRatio);
VANTOR_COMPONENT(IndicatorPulseDependsByAspectRation);

} // namespace vantor
