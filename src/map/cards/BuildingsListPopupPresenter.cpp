/*
 * Builds the list as pairs of a heading and a section, one pair for each category in the table.
 * The cards of a section are simple ones, added before its height is set. The request at the end
 * works as a switch and, when it opens the list over another popup, skips the opening animation
 * and hides the others.
 */
#include "map/cards/BuildingsListPopupPresenter.h"

#include "core/definition/IConfig.h"
#include "core/definition/records/BuildingRecords.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "map/cards/BuildingSectionContainer.h"
#include "map/plots/PlotRules.h"
#include "ui/UIBasicActions.h"
#include "ui/UIManager.h"
#include "ui/localization/Texts.h"
#include "ui/sound/SoundManager.h"

namespace vantor {
namespace {

// The order here is the order of the sections on screen.
constexpr std::pair<EBuildingCategory, const char*> BuildingCategoryKeys[] = {
    {EBuildingCategory::Beauty, "NAME_TIER1"},
    {EBuildingCategory::Fashion, "NAME_TIER2"},
    {EBuildingCategory::Spa, "NAME_TIER3"},
    {EBuildingCategory::Administration, "NAME_TIER0"},
};

} // namespace

VANTOR_COMPONENT(BuildingsListPopupPresenter);

void BuildingsListPopupPresenter::Expose(Bindings& bindings)
{
    BasePopupPresenter::Expose(bindings);
    EXPOSE_FIELDS(sectionLabel, sectionContainer, spawnRoot);
}

void BuildingsListPopupPresenter::FillPopup()
{
    Open();
    for (const auto& [tier, titleKey] : BuildingCategoryKeys)
        AddSection(tier, titleKey);
    PlaySound(ECommonSounds::OpenSectionOfMenuSound);
}

void BuildingsListPopupPresenter::OpenWithoutAnimation()
{
    GetNode().Require<Animator>().Play("shown");
}

void BuildingsListPopupPresenter::AddSection(EBuildingCategory tier, const char* titleKey)
{
    sectionLabel.Instantiate<BuildingSectionLabel>(*spawnRoot).label->Set(GetTextOrReturnKeyFromLockit(titleKey));
    auto& section = sectionContainer.Instantiate<BuildingSectionContainer>(*spawnRoot);
    // Two passes over the same tier put unlocked buildings first and keep the config's order
    // within each group. Levels 0, 2, 0, 1 for A, B, C, D give B, D, A, C.
    for (const bool unlocked : {true, false})
        for (const BuildingTemplateRaw& building : CurrentConfig().GetTemplateBuildingIDForTier(tier))
            if ((LevelOfBuilding(building.TemplateID) > 0) == unlocked)
                section.AddBuildingCard(building);
    section.UpdateHeight();
}

// Asking for the list while it is open closes it.
void UIBasicActions::ShowBuildingsListPopup()
{
    using List = BuildingsListPopupPresenter;
    const auto open = [](List& list) {
        // Read before FillPopup, because opening the list could itself make a popup active and the
        // answer would then no longer tell of another one.
        const bool replacesAnother = UIManager::Instance().IsActiveAnyPopup.Value();
        list.FillPopup();
        if (replacesAnother)
            list.OpenWithoutAnimation();
        UIManager::Instance().HideAllPopupsWithout(List::Type);
    };
    EnqueueOverPopups({List::Type}, [this, open] {
        // Checked when the queued action runs, not when the list is asked for, so it goes by the
        // state at that time.
        if (UIManager::Instance().IsRegistered(List::Type))
            UIManager::Instance().GetPopup(List::Type)->HidePopup();
        else
            Load<List>(open);
    });
}

} // namespace vantor
