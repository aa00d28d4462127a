/*
 * Plays keyframe clips on a template's nodes. Every start goes through Begin, which resets the
 * state and poses the first frame; Update then advances the time, poses, fires the events that are
 * due and calls Complete at the end, which loops, stops or goes on to another clip. Each start or
 * stop raises `starts`, by which Update and Complete notice that a callback has taken over.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/Clip.h"
#include "engine/base/Time.h"
#include "engine/render/Image.h"

#include <cmath>

namespace vantor {

struct Animator::Library {
    std::map<std::string, Clip> clips;
    std::map<std::string, std::map<std::string, Sprite>> skins;
};

VANTOR_COMPONENT(Animator);

Animator::Animator() : library(std::make_unique<Library>()) {}
Animator::~Animator() = default;

void Animator::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(play, speed, unscaledTime);
    bindings.fields.Add("clips, skins", library->clips, library->skins);
    EXPOSE_METHODS(Play, Trigger, SetSkin);
}

const Clip& Animator::Find(const std::string& clip) const
{
    if (!Has(clip))
        throw std::logic_error(GetNode().Path() + " has no clip \"" + clip + "\"");
    return library->clips.at(clip);
}

bool Animator::Has(const std::string& clip) const
{
    return library->clips.contains(clip);
}

float Animator::Length(const std::string& clip) const
{
    return Find(clip).Length();
}

void Animator::Play(std::string clip)
{
    const bool loop = Find(clip).loop;
    Begin(std::move(clip), loop);
}

void Animator::PlayOnce(std::string clip)
{
    Begin(std::move(clip), false);
}

void Animator::Loop(std::string clip)
{
    Begin(std::move(clip), true);
}

void Animator::Queue(std::string clip)
{
    // Only the latest queued name is kept, and while a clip plays it is not checked until its turn
    // comes.
    if (playing)
        queued = std::move(clip);
    else
        Play(std::move(clip));
}

void Animator::Trigger(std::string trigger)
{
    if (Has(current) && Find(current).on.contains(trigger))
        Play(Find(current).on.at(trigger));
}

void Animator::Stop()
{
    playing = nullptr;
    ++starts;
}

void Animator::SetSkin(std::string skin)
{
    if (!library->skins.contains(skin))
        throw std::logic_error(GetNode().Path() + " has no skin \"" + skin + "\"");
    for (const auto& [node, sprite] : library->skins.at(skin))
        GetNode().At(node).Require<Image>().sprite = sprite;
}

void Animator::Begin(std::string clip, bool loop)
{
    // Looked up first, so that an unknown name throws before any state has changed.
    playing = &Find(clip);
    current = std::move(clip);
    queued.clear();
    looping = loop;
    // Keeps OnEnable from starting `play` over a clip that was asked for while the animator was
    // disabled.
    resumes = true;
    time = 0;
    // Lies before 0, so that an event at the very start still fires in the next Update.
    eventsDoneTo = -1;
    ++starts;
    length = playing->Length();
    WakeUp();
    playing->Pose(0);
}

void Animator::OnEnable()
{
    if (!resumes && !play.empty())
        Play(play);
}

// An event or a listener may start another clip, after which nothing more of this one must happen.
void Animator::Update()
{
    if (!playing) {
        Rest();
        return;
    }
    const Clip& clip = *playing;
    const int start = starts;
    const float reached = time + (unscaledTime ? Time::UnscaledDelta : Time::Delta) * speed;
    time = std::min(reached, length);
    clip.Pose(time);

    // Events fire after `from` and up to `time`: going from 0.2 to 0.3, one at 0.2 is already done
    // and one at 0.3 fires now.
    const float from = std::exchange(eventsDoneTo, time);
    for (const Clip::Moment& moment : clip.events)
        if (moment.time > from && moment.time <= time && starts == start)
            moment.action();
    // A loop carries the excess into its next round: a length of 1 reached at 1.2 goes on from
    // 0.2. A length of 0 is set apart because fmod would give NaN.
    if (reached >= length && starts == start)
        Complete(length > 0 ? std::fmod(reached, length) : 0);
}

void Animator::Complete(float overrun)
{
    const int start = starts;
    // A queued clip goes before `next`, and a loop ignores `next`. Copied before Completed is
    // raised, since a listener that starts a clip clears `queued` and replaces `playing`.
    const std::string following = !queued.empty() || looping ? queued : playing->next;
    if (looping) {
        time = overrun;
        eventsDoneTo = -1;
    } else {
        playing = nullptr;
    }
    Completed.Raise(std::string(current));
    if (starts == start && !following.empty())
        Play(following);
}

} // namespace vantor
