/*
 * Edits the daily rewards of the chosen config, showing them from the highest index down without
 * moving them in the config. A row checks its reward type and amount, and its two move actions
 * raise one event that carries the direction. ApplyAll goes over the rows in one sweep.
 */
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"

#include <algorithm>

namespace vantor {

class EditorForSingleDailyRewardData final : public EditorFor<SingleDailyRewardData> {
public:
    /// With the step: -1 is up.
    Event<int> ChangeOrderRequested;

    bool ValidateLocal() override
    {
        return All({Cell("RewardTypeRaw").ValidateField(), Cell("RewardAmountRaw").ValidateField(Validate::BigNumber)});
    }

    void Expose(Bindings& bindings) override
    {
        EditorForBase::Expose(bindings);
        EXPOSE_FIELDS(dayLabel);
        EXPOSE_METHODS(MoveUpAction, MoveDownAction);
    }

private:
    // Shows the stored index as it is, with no 1 added for the first day.
    void SetupCells() override { dayLabel->Set(fmt::format("Index {}", EditedObject().index)); }
    void MoveUpAction() { ChangeOrderRequested.Raise(-1); }
    void MoveDownAction() { ChangeOrderRequested.Raise(1); }

    Ref<Text> dayLabel;
};

class DailyRewardsEditor final : public ParentEditorBase<EditorForSingleDailyRewardData, SingleDailyRewardData> {
public:
    void Expose(Bindings& bindings) override
    {
        ParentEditor::Expose(bindings);
        EXPOSE_METHODS(ApplyAll);
    }

private:
    void InitDefaultList() override { Edit(ChoosenConfig().dailyRewardsParameters.DailyRewards); }

    /// The last day shows first. The stored order is every player's calendar, and stays.
    void BeforeRefreshView(std::vector<std::size_t>& places) const override
    {
        // Sorts positions within the list, not the rewards. Rewards with indices 0, 1 and 2 at
        // places 0, 1 and 2 are shown as 2, 1, 0; equal indices keep their order.
        std::ranges::stable_sort(places, std::greater(), [this](std::size_t day) { return (*dataList)[day].index; });
    }

    void BindHandlers(EditorForSingleDailyRewardData& editor) override
    {
        // The base handlers are still needed for the row's ordinary requests.
        ParentEditorBase::BindHandlers(editor);
        editor.Watch(editor.ChangeOrderRequested, [] { Log::Warning("Not implemented yet"); });
    }

    void ApplyAll()
    {
        // An invalid row is passed over and does not hold up the rest. Rows are not asked whether
        // they were modified, so unchanged valid ones are applied as well.
        for (EditorForSingleDailyRewardData* row : rows)
            if (row->ValidateLocal())
                row->Apply();
    }
};

VANTOR_COMPONENT(EditorForSingleDailyRewardData);
VANTOR_COMPONENT(DailyRewardsEditor);

} // namespace vantor
