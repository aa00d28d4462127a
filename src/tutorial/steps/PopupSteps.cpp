// The steps that open a popup and finish when it closes.

#include "engine/base/Log.h"
#include "engine/scene/Bindings.h"
#include "model/ModelManager.h"
#include "tutorial/steps/ITutorialStep.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"

#include <algorithm>

namespace vantor {

class ClosingStep : public ITutorialStep {
public:
    void FinishStepWithoutFireNext() override
    {
        showing.reset();
        StopAllRoutines();
        UIManager::Instance().HideAllPopups();
    }

protected:
    /// Finishes the step the first time that it is called, unless the step has been ended meanwhile.
    std::function<void()> NewCloseAction()
    {
        return showing.emplace().Guard([this] {
            showing.reset();
            FinishStep();
        });
    }

    /// A tutorial popup refuses to open while another still counts, so it is asked for until it has opened.
    template <class Data>
    void Show(Data data, EPopupsType type)
    {
        data.OnCloseAction = NewCloseAction();
        StartRoutine(Insist([data] { UIBasicActions::Instance().ShowTutorialPopup(data); }, type));
        JustShowObjects();
    }

private:
    static constexpr float RetryInterval = 0.2f;

    Routine Insist(std::function<void()> show, EPopupsType type)
    {
        do {
            UIManager::Instance().HideAllPopups();
            show();
            co_await Seconds(RetryInterval);
        } while (showing && !UIManager::Instance().IsRegistered(type));
    }

    std::optional<Owner> showing;
};

/// A step whose whole content is one of the document's popup records.
template <ETutorialType kind, EPopupsType popup, auto record>
class PopupRecordStep final : public ClosingStep {
public:
    ETutorialType Kind() const override { return kind; }
    void ActivateStep() override { Show(content.value(), popup); }

    void Read(const TutorialStepData& data) override
    {
        ITutorialStep::Read(data);
        content = data.*record;
    }

    void Write(TutorialStepData& data) const override
    {
        ITutorialStep::Write(data);
        data.*record = content;
    }

private:
    std::remove_cvref_t<decltype(TutorialStepData().*record)> content;
};

using TutorialPopupStep =
    PopupRecordStep<ETutorialType::Popup, EPopupsType::TutorialPopup, &TutorialStepData::popupData>;
using ExpandTutorialPopupStep =
    PopupRecordStep<ETutorialType::ExpandPopup, EPopupsType::ExpandTutorialPopup, &TutorialStepData::expandPopupData>;

/// Signs the first VIP as a gift. A player who has one already, as after a restart, gets no second.
class TutorialShowVipPopupStep final : public ClosingStep {
public:
    ETutorialType Kind() const override { return ETutorialType::NewVipPopup; }

    void ActivateStep() override
    {
        Log::Info("Start TutorialShowVipPopupStep {}", GetStepName());
        if (std::ranges::any_of(CurrentModel().UnlockedVips, &VIPData::Unlocked))
            FinishStep();
        else
            UIBasicActions::Instance().ShowVipsPopupAndForceUnlockNewVip(NewCloseAction());
    }
};

VANTOR_COMPONENT(TutorialPopupStep);
VANTOR_COMPONENT(ExpandTutorialPopupStep);
VANTOR_COMPONENT(TutorialShowVipPopupStep);

} // namespace vantor
