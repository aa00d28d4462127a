/*
 * Plays the part of a games service on top of LocalService and Preferences. ReportProgress asks
 * for an unlock and stores a key when that works, and ShowAchievementsUI looks the keys up again
 * for its rows. The set of reported ids only spares repeated requests while the object lives; the
 * stored keys are what lasts.
 */
#include "services/achievements/GamesService.h"

#include "engine/render/Image.h"
#include "engine/scene/Prefab.h"
#include "engine/serial/Resources.h"
#include "engine/text/Text.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"
#include "services/PlatformSheet.h"
#include "ui/localization/Texts.h"

namespace vantor {
namespace {

const LocalService service("achievements");

// Writing and reading both go through here, so they cannot drift apart.
std::string KeyOf(const std::string& id)
{
    return "Achievement." + id;
}

/// Tells whether it is unlocked.
bool AddRow(Node& list, const Json& achievement)
{
    const std::string& id = achievement["id"].AsText();
    // The presence of the key decides; its value is not read.
    const bool unlocked = Preferences::Has(KeyOf(id));
    Node& row = Prefab::Load("Prefabs/Services/Achievement").Instantiate(list);
    row.At("Title").Require<Text>().Set(GetTextFromLockit("ACHIEVEMENT_" + id));
    row.At("Goal").Require<Text>().Set(
        GetFormattedTextFromLockit(achievement["goal"].AsText(), achievement["amount"].AsText()));
    row.At("Emblem").Require<Image>().sprite = Sprite::Named(achievement["icon"].AsText());
    row.At("Won").SetActive(unlocked);
    row.At("Locked").SetActive(!unlocked);
    return unlocked;
}

} // namespace

void GamesService::Activate(bool debugLog) const
{
    service.Note("Activate", Json::Object({{"debugLog", debugLog}}));
}

void GamesService::Authenticate(Answer answer) const
{
    // The answer must not be empty, as it is called untested. Any outcome but Work counts as a
    // failure.
    service.Ask("Authenticate", Json::Object(), [=](EServiceMode outcome) { answer(outcome == EServiceMode::Work); });
}

void GamesService::ReportProgress(const std::string& id, double progress, Answer answer)
{
    // Progress of 99 is dropped, not added up, and in both cases the answer is not called.
    if (progress < 100 || reported.contains(id))
        return;
    // Noted before the outcome arrives, so a second report in between sends nothing. In other
    // modes the id stays out, and a later report tries again.
    if (service.Mode() == EServiceMode::Work)
        reported.insert(id);
    service.Ask("Unlock", Json::Object({{"id", id}}), [=](EServiceMode outcome) {
        if (outcome == EServiceMode::Work)
            Preferences::Set(KeyOf(id), 1);
        if (answer)
            answer(outcome == EServiceMode::Work);
    });
}

void GamesService::ShowAchievementsUI() const
{
    const Json achievements = Resources::ReadJson("achievements.json");
    Node& sheet = PlatformSheet::Show("Prefabs/Services/Achievements");
    int unlocked = 0;
    // Each row adds 1 or 0, so three unlocked out of ten show "3/10".
    for (const Json& achievement : achievements.Items())
        unlocked += AddRow(sheet.At("Items"), achievement);
    sheet.At("Tally/Label").Require<Text>().Set(fmt::format("{}/{}", unlocked, achievements.Items().size()));
}

} // namespace vantor
