#pragma once

#include "core/startup/ManagerBase.h"

#include <string>

namespace vantor {

class AvatarPresenter;

/// Stores who the player is, and keeps the pictures of them up to date. A name is stored as it was typed: pass it
/// through `EscapeRichText` to show it.
class CustomizationManager final : public ManagerBase, public SceneInstance<CustomizationManager> {
public:
    /// What stands for the name of a player who could not choose one.
    static constexpr std::string_view UNSUPPORTED_LANGUAGE = "UnsupportedLanguage";
    static constexpr std::string_view NAMING_DISABLED = "NamingDisabled";

    void Init(bool retry) override;

    /// What the player is called when the definition or the language allows no naming; empty when both do.
    std::string_view StandInName() const;
    /// The player has not chosen a character yet, or was denied a name that they could choose now.
    bool IsChoiceDue() const;

    /// The pictures follow only when the name is set.
    void SetGender(bool isFemale);
    void SetName(std::string_view name);
    void SetBasicCutomization(std::string_view name, bool isFemale);
    void ForceShowBasicCustomizationPopup();

    void RegisterAvatar(AvatarPresenter& avatar);
    void UnregisterAvatar(AvatarPresenter& avatar);

    template <class StorySpawner>
    void RegisterStorySpawner(StorySpawner& storySpawner)
    {
        updateStoryCharacter = storySpawner.Guard([&storySpawner] { storySpawner.UpdatePlayerCharacterSprite(); });
    }

private:
    void Complete(std::string_view name);

    std::function<void()> updateStoryCharacter;
    std::vector<Ref<AvatarPresenter>> avatars;
};

} // namespace vantor
