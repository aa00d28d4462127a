#pragma once

#include "core/startup/ManagerBase.h"
#include "vips/EExperienceBonusEvent.h"

namespace vantor {

/// Grants experience and raises the player's level. It watches the model, so experience counts however it came.
class ExperienceManager final : public ManagerBase, public SceneInstance<ExperienceManager> {
public:
    Property<int> Level;
    /// Counted from the start of the level. It takes one point more to rise.
    Property<int> NextLevelExpRequired;
    Property<float> ExperienceProgressFill01;

    void Init(bool retry) override;

    /// The icons fly from `source`, or from the middle of the world when it is null.
    void ExperienceBonusEvent(EExperienceBonusEvent eventType, const Node* source, bool showAnimation);
    /// A brand deal may double the amount.
    void AddExperience(int amount, const Node* from, bool showAnimation);

private:
    void Bind();
    void CheckLevel(int experience);
    void LevelUp();
};

/// Whether the event comes from a thing on the screen.
constexpr bool ShowParticles(EExperienceBonusEvent forEvent)
{
    return forEvent >= EExperienceBonusEvent::ReplaceBuildingForFame && forEvent <= EExperienceBonusEvent::TimeSkip_7d;
}

} // namespace vantor
