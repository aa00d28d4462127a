/*
 * Decides whether a step carries the records its kind needs, and whether two steps count as the
 * same; both look only at the step itself.
 */
#include "tutorial/document/TutorialRaw.h"

#include <tuple>

namespace vantor {

bool TutorialStepData::IsComplete() const
{
    switch (Type) {
    case ETutorialType::Popup: return popupData.has_value();
    case ETutorialType::ExpandPopup: return expandPopupData.has_value();
    case ETutorialType::Story:
    case ETutorialType::NewVipPopup:
    case ETutorialType::ChangeMapAsset:
    case ETutorialType::AddFamePoints: return true;
    // An ordinary step needs both conditions: one to finish it and one to release its highlights.
    default: return ReqToDone && ReqToAnyAnim;
    }
}

bool TutorialStepData::operator==(const TutorialStepData& other) const
{
    // Both sides go through one list, so the fields compared cannot get out of line.
    const auto compared = [](const TutorialStepData& step) {
        return std::tie(step.StepName, step.NextStepName, step.Type, step.ButtonOrBarText, step.HideProgressBar,
                        step.ReqToDone, step.ReqToAnyAnim, step.ComponentsToShow, step.ReqToAnimList, step.Dialogs);
    };
    return compared(*this) == compared(other);
}

} // namespace vantor
