/*
 * Runs an endless pulse between two scales, started on enabling and stopped on disabling.
 */
#include "engine/scene/Bindings.h"
#include "ui/tween/Tween.h"

namespace vantor {

/// Swells, shrinks and rests, for as long as it is shown.
class CashAcumulatedAnimation final : public Component {
public:
    void Expose(Bindings& bindings) override { EXPOSE_FIELDS(min, max); }

private:
    static constexpr float HalfPulseTime = 0.3f;
    static constexpr float RestTime = 1;

    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override { StopAllRoutines(); }

    Routine Pulse()
    {
        // A pulse may have been stopped between the two scales, so a new one starts from the
        // smaller.
        GetNode().SetScale(min);
        for (;;) {
            co_await Tween::ScaleTo(GetNode(), max, HalfPulseTime);
            co_await Tween::ScaleTo(GetNode(), min, HalfPulseTime);
            // With 0.3 seconds each way, a cycle takes 1.6 seconds.
            co_await Seconds(RestTime);
        }
    }

    float min = 1;
    float max = 1.2f;
};

VANTOR_COMPONENT(CashAcumulatedAnimation);

} // namespace vantor
