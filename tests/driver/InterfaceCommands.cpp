// What the start gates, the options and the hub's messages need of a script.

#include "core/definition/ConfigData.h"
#include "core/definition/ConfigProviderManager.h"
#include "core/startup/Service.h"
#include "driver/Driver.h"
#include "engine/audio/AudioSource.h"
#include "ui/UIBasicActions.h"

namespace vantor {
namespace {

// The JSON is parsed at once, but it is written over the config data when the callback runs, so a
// malformed text fails on this line of the script.
const Command define("define", [](Driver&, Words& words) {
    // Static, so that the watch on Ready() is still owned after the command has returned.
    static Owner forTheRun;
    forTheRun.Watch(Service<ConfigProviderManager>::Ready(),
                    [changes = Json::Parse(words.Rest())] { ReadJson(changes, CurrentConfig().Data()); });
});

const Command toast("toast",
                    [](Driver&, Words& words) { UIBasicActions::Instance().ShowHudInformation(words.Text()); });

const Command inform("inform", [](Driver&, Words& words) {
    // Each word is taken in a statement of its own, because C++ leaves the order of evaluating
    // call arguments open.
    const std::string header = words.Next();
    const std::string content = words.Next();
    UIBasicActions::Instance().ShowInfoPopup(header, content, words.Next());
});

const Command expectAudible("expect audible", [](Driver&, Words& words) {
    const std::string bus = words.Next();
    // A volume of exactly 0 still passes.
    if (AudioBuses::Volume(ParseEnum<EAudioBus>(bus).value()) < 0)
        Fail("the bus {} is turned down", bus);
});

} // namespace
} // namespace vantor
