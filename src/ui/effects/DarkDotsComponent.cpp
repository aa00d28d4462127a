/*
 * Colours one of three dots at a time, according to a phase that runs from 0 to 1 and starts over.
 */
#include "engine/base/Time.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Bindings.h"

namespace vantor {

/// Three dots that light in turn while the player waits.
class DarkDotsComponent final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(dots, onColor, offColor); }

private:
    static constexpr float CyclesPerSecond = 2;

    void Update() override
    {
        if (time > 1)
            time = 0;
        // Each dot has about a third of the phase. At two cycles a second, that is roughly a sixth
        // of a second per dot.
        const int lit = time < 0.33f ? 0 : time < 0.66f ? 1 : 2;
        for (int dot = 0; dot < 3; ++dot)
            dots.at(dot)->color = dot == lit ? onColor : offColor;
        time += CyclesPerSecond * Time::Delta;
    }

    std::vector<Ref<Graphic>> dots;
    Color onColor;
    Color offColor;
    float time = 0;
};

VANTOR_COMPONENT(DarkDotsComponent);

} // namespace vantor
