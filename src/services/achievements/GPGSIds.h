/*
 * Gives each achievement id a name, so that the rules in AchievementsManager need not spell out
 * the text.
 */
#pragma once

/// The achievements' ids, as "achievements.json" lists them.
namespace vantor::GPGSIds {

// The text is also part of other keys: "ROOKIE" is stored on the device as "Achievement.ROOKIE"
// and takes its title from "ACHIEVEMENT_ROOKIE". Changing an id therefore hides the unlocks that
// players already have, and needs a matching title.
constexpr const char* achievement_rookie = "ROOKIE";
constexpr const char* achievement_recognized = "RECOGNIZED";
constexpr const char* achievement_well_known = "WELL_KNOWN";
constexpr const char* achievement_trendsetter = "TRENDSETTER";
constexpr const char* achievement_first_dollar = "FIRST_DOLLAR";
constexpr const char* achievement_break_the_bank = "BREAK_THE_BANK";
constexpr const char* achievement_first_property = "FIRST_PROPERTY";
constexpr const char* achievement_gain_ground = "GAIN_GROUND";
constexpr const char* achievement_beauty_empire = "BEAUTY_EMPIRE";
constexpr const char* achievement_dont_get_attached = "DONT_GET_ATTACHED";
constexpr const char* achievement_hard_sell = "HARD_SELL";
constexpr const char* achievement_booming_business = "BOOMING_BUSINESS";
constexpr const char* achievement_nose_to_the_grindstone = "NOSE_TO_THE_GRINDSTONE";
constexpr const char* achievement_designer = "DESIGNER";
constexpr const char* achievement_trailblazer = "TRAILBLAZER";

} // namespace vantor::GPGSIds
