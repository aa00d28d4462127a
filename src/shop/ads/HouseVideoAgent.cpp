/*
 * Plays a clip from a prefab as a rewarded video and raises the same events as any other agent. A
 * request starts one routine, which opens the screen, counts the clip down, pays if it reaches the
 * end, and then closes. The mode of the local service "ads" decides whether the video is missing,
 * fails, cancels itself or plays normally.
 */
#include "shop/ads/HouseVideoAgent.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Image.h"
#include "engine/scene/Bindings.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "model/ModelManager.h"
#include "platform/services/LocalService.h"

#include <fmt/core.h>

#include <cmath>

namespace vantor {
namespace {

constexpr int PlaybackErrorCode = 509;
const LocalService network("ads");

} // namespace

VANTOR_COMPONENT(HouseVideoAgent);

void HouseVideoAgent::Expose(Bindings& bindings)
{
    EXPOSE_FIELDS(clip, length);
}

void HouseVideoAgent::init(const std::string&, const std::string& adUnit)
{
    placement = adUnit;
    network.Note("init", Json::Object({{"adUnit", adUnit}}));
}

void HouseVideoAgent::setConsent(bool consent)
{
    network.Note("setConsent", Json::Object({{"consent", consent}}));
}

bool HouseVideoAgent::isRewardedVideoAvailable() const
{
    // There is no video until init has supplied an ad unit.
    return !placement.empty() && network.Mode() != EServiceMode::Stall;
}

void HouseVideoAgent::showRewardedVideo()
{
    network.Note("showRewardedVideo");
    // A request made during a video is ignored. The service mode is read once here and holds for
    // the whole showing.
    if (!showing.IsRunning())
        showing = StartRoutine(Show(network.Mode()));
}

Routine HouseVideoAgent::Show(EServiceMode mode)
{
    // The wait lets showRewardedVideo return to its caller before any event is raised.
    co_await NextFrame();
    if (mode == EServiceMode::Fail) {
        ShowFailed.Raise("The video could not be played", PlaybackErrorCode);
        co_return;
    }

    const Ref<Node> screen = clip.Instantiate(GetNode());
    // The game's buses are silent during a video, so its jingle plays outside them.
    screen->Require<AudioSource>().mute = !CurrentModel().SoundPlaying;
    // Lives as long as this routine, so the button and the keys are watched only while the video
    // is up.
    Owner controls;
    controls.Watch(screen->At("CloseVideo").Require<Button>().Clicked, [this] { closeRequested = true; });
    controls.Watch(Input::Instance().KeyTyped, [this](EKey key) { OnKey(key); });
    // This also clears a request left from the previous video. In Cancel mode Play stops at its
    // first check, so the video opens, starts and closes without a reward.
    closeRequested = mode == EServiceMode::Cancel;
    Opened.Raise();
    co_await NextFrame();

    Started.Raise();
    co_await Play(screen);
    screen->Destroy();
    Closed.Raise();
}

// The back key closes the video, and nothing behind it.
void HouseVideoAgent::OnKey(EKey key)
{
    // The request is only ever added to here, so another key cannot undo a press of the close
    // button.
    closeRequested |= key == EKey::Escape;
    Input::Instance().Consume(key);
}

Routine HouseVideoAgent::Play(Ref<Node> screen)
{
    // Unscaled time keeps the clip running when the game's time scale changes, and a pause adds
    // nothing. With a length of 6 and 1.5 seconds played, 4.5 remain: the label rounds up to 5 and
    // the bar stands at 0.25.
    for (float played = 0; played < length; played += paused ? 0 : Time::UnscaledDelta) {
        if (closeRequested)
            co_return;
        screen->At("SecondsLeft").Require<Text>().Set(fmt::format("{}", std::ceil(length - played)));
        screen->At("Progress").Require<Image>().fillAmount = played / length;
        co_await NextFrame();
    }
    // Reached only when the clip has run its length. Rewarded has to come before Closed, since
    // AdsManager settles the outcome at closing.
    Rewarded.Raise(placement);
    co_await Seconds(0.1f);
}

} // namespace vantor
