/*
 * Checks the two short forms of a time span, with and without seconds, against English texts. The
 * fixture picks the language first, because the unit letters come from the translations.
 */
#include "core/time/TranslatedTimeFormat.h"
#include "support/SceneTest.h"
#include "ui/localization/LocalizationManager.h"

namespace vantor {
namespace {

class TimeTextsTest : public SceneTest {
protected:
    TimeTextsTest() { LocalizationManager::Instance().ChangeLanguage(ELanguage::english); }
    ~TimeTextsTest() override { LocalizationManager::Instance().UpdatedLocalLanguageFile(); }
};

TEST_F(TimeTextsTest, CountWholeDaysAsHoursAndPadMinutesAndSeconds)
{
    const struct {
        TimeSpan span;
        // Matters just for spans under an hour, where it decides between "05m 00s" and "0h 05m
        // 00s".
        bool showHourIfZero;
        // Ends in a space, which is part of the expected text.
        const char* hm;
        const char* hms;
    } cases[] = {
        {TimeSpan::FromMinutes(5), false, "05m ", "05m 00s"},
        {TimeSpan::FromMinutes(5), true, "0h 05m ", "0h 05m 00s"},
        {TimeSpan::FromSeconds(3 * 3600 + 9), false, "3h 00m ", "3h 00m 09s"},
        {TimeSpan::FromSeconds(24 * 3600 + 29 * 60 + 57), false, "24h 29m ", "24h 29m 57s"},
        {TimeSpan::FromHours(26), false, "26h 00m ", "26h 00m 00s"},
        {TimeSpan::FromDays(9) + TimeSpan::FromSeconds(1), false, "216h 00m ", "216h 00m 01s"},
    };
    // Days are folded into hours: nine days and a second give 9 * 24 = 216 hours.
    for (const auto& [span, showHourIfZero, hm, hms] : cases) {
        EXPECT_EQ(TranslatedTimeFormat::HM(span, showHourIfZero), hm);
        EXPECT_EQ(TranslatedTimeFormat::HMS(span, showHourIfZero), hms);
    }
}

} // namespace
} // namespace vantor
