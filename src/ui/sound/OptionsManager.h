#pragma once

#include "core/startup/ManagerBase.h"

namespace vantor {

class BasePopupPresenter;

/// Turns the player's two choices, music and effects, into the mixer's volumes, and silences both during a video.
class OptionsManager final : public ManagerBase, public SceneInstance<OptionsManager> {
public:
    bool MusicPlaying() const;
    bool SoundsPlaying() const;
    void SetMusicPlaying(bool playing);
    void SetSoundPlaying(bool playing);

    /// The mixer follows in the next frame. When both come before that, the player's choices win.
    void HandleAdStart() { adStart = true; }
    void HandleAdFinished() { adfinished = true; }

    /// Closes the popup, and synchronises with the cloud.
    void Sync(BasePopupPresenter& sender);

    void Init(bool retry) override;

private:
    void Update() override;

    void ApplyChoices() const;

    bool adStart = false;
    bool adfinished = false;
};

} // namespace vantor
