/*
 * Lets someone apply one operation after another to a running amount. Each button method reads its
 * operand from a text field at that moment, computes a new amount and passes it to Show, which
 * keeps the former one for comparison.
 */
#include "core/numbers/BigNumberModel.h"
#include "engine/base/Strings.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/TextField.h"

#include <stdexcept>

namespace vantor {

/// A calculator for trying out the arithmetic of amounts. It shows the result, and the one before.
class BigNumberTestCase final : public Component {
public:
    void ResetValue() { Show({}); }
    void AddValueTestCase() { Show(newNumber + Amount()); }
    void SubtractValueTestCase() { Show(newNumber - Amount()); }
    void MultiplyByValueTestCase() { Show(newNumber * Factor()); }
    void SQRT() { Show(BigNumberModel::SQRT(newNumber, SaturatingCast<int>(Factor()))); }

    void Expose(Bindings& bindings) override
    {
        EXPOSE_FIELDS(ValueToAdd, Multiply, ResultNew, ResultOld);
        EXPOSE_METHODS(ResetValue, AddValueTestCase, SubtractValueTestCase, MultiplyByValueTestCase, SQRT);
    }

private:
    /// Either as it is shown or as it is saved.
    BigNumberModel Amount() const
    {
        const std::string& typed = ValueToAdd->text.Value();
        // A semicolon marks the saved form, which Create reads; anything else goes to the
        // constructor.
        return typed.find(';') == std::string::npos ? BigNumberModel(typed) : BigNumberModel::Create(typed);
    }

    double Factor() const
    {
        const std::optional<double> factor = ParseDouble(Multiply->text.Value());
        // Thrown while the argument for Show is still being worked out, so both numbers and both
        // texts stay as they were.
        if (!factor)
            throw std::invalid_argument("The factor is not a number");
        return *factor;
    }

    void Show(BigNumberModel result)
    {
        // std::exchange stores the result and hands back what was there: adding 3 to 5 leaves 8 as
        // the new number and 5 as the old.
        oldNumber = std::exchange(newNumber, result);
        ResultNew->Set(newNumber.ToString());
        ResultOld->Set(oldNumber.ToString());
    }

    Ref<TextField> ValueToAdd;
    Ref<TextField> Multiply;
    Ref<Text> ResultNew;
    Ref<Text> ResultOld;
    BigNumberModel newNumber;
    BigNumberModel oldNumber;
};

VANTOR_COMPONENT(BigNumberTestCase);

} // namespace vantor
