#pragma once

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

#include <string>

namespace vantor {

struct Clip;

/// Plays the keyframe clips that its template gives it, one at a time. What a clip has written stays when it ends
/// or is replaced. Naming a clip that is not there throws.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    /// Raised with the clip's name when it reaches its end, and after each round of a loop.
    Event<std::string> Completed;

    /// From the start, and posed at once. `Play` loops when the clip says so.
    void Play(std::string clip);
    void PlayOnce(std::string clip);
    void Loop(std::string clip);
    /// Plays the clip when the current one, or its current round, has ended.
    void Queue(std::string clip);
    /// Follows the current clip's transition of that name, if it has one.
    void Trigger(std::string trigger);
    void Stop();
    /// Gives nodes the sprites that the skin lists for them.
    void SetSkin(std::string skin);

    bool Has(const std::string& clip) const;
    float Length(const std::string& clip) const;
    bool IsPlaying() const { return playing != nullptr; }
    /// The clip that plays, or played last.
    const std::string& Current() const { return current; }
    float PlayedTime() const { return time; }

    void Expose(Bindings& bindings) override;

private:
    struct Library;

    void OnEnable() override;
    void OnDisable() override { resumes = false; }
    void Update() override;

    const Clip& Find(const std::string& clip) const;
    void Begin(std::string clip, bool loop);
    void Complete(float overrun);

    /// The clip that starts each time the animator is enabled, unless another was asked for meanwhile.
    std::string play;
    bool unscaledTime = false;
    std::unique_ptr<Library> library;

    const Clip* playing = nullptr;
    float length = 0;
    std::string current;
    std::string queued;
    float time = 0;
    float eventsDoneTo = 0;
    bool looping = false;
    bool resumes = false;
    int starts = 0;
};

} // namespace vantor
