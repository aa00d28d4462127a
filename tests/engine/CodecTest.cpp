/*
 * Checks how records, dates and text patterns pass between their text and their values. Most cases
 * compare with an exact string, and the bad inputs must be refused in the way their caller
 * expects.
 */
#include "engine/serial/Codec.h"

#include "engine/base/Strings.h"
#include "engine/reactive/Property.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

VANTOR_ENUM(EFlavour, Plain, Mint = 5, Lime);

struct Scoop {
    EFlavour flavour = EFlavour::Plain;
    float weight = 0.1f;
    VANTOR_FIELDS(flavour, weight)
};

struct Sundae {
    Property<std::int64_t> price;
    std::vector<Scoop> scoops{Scoop()};
    std::map<EFlavour, bool> tried;
    std::optional<DateTime> sold;
    VANTOR_FIELDS(price, scoops, tried, sold)
};

TEST(CodecTest, ARecordSurvivesItsText)
{
    const std::string text = R"({"price":9007199254740993,"scoops":[{"flavour":"Lime","weight":0.7}],)"
                             R"("tried":{"Mint":true},"sold":"2030-02-28T23:59:59.25"})";
    // The price is 2^53 + 1, which a double cannot hold, and 0.7 must not come back with a float's
    // extra digits. The one scoop read replaces the default one.
    const auto sundae = FromJson<Sundae>(Json::Parse(text));
    EXPECT_EQ(ToJson(sundae).Dump(), text);
    EXPECT_EQ(ToJson(FromJson<Sundae>(ToJson(sundae, {.enumsAsNumbers = true}))).Dump(), text);
}

TEST(CodecTest, BadInputIsRefusedByTheFieldsName)
{
    // An unknown flavour, a number for a list and an empty weight: each message starts with the
    // outermost field.
    for (const char* text :
         {R"({"scoops": [{"flavour": "Tar"}]})", R"({"scoops": 1})", R"({"scoops": [{"weight": ""}]})"})
        EXPECT_THAT([&] { FromJson<Sundae>(Json::Parse(text)); },
                    testing::ThrowsMessage<JsonError>(testing::StartsWith("scoops: ")));
    // One more than the largest 32-bit int.
    EXPECT_THROW(FromJson<int>(Json::Parse("2147483648")), JsonError);
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), JsonError);
}

TEST(DateTimeTest, TheCalendarRunsFromYearOneAndStopsAtItsEnds)
{
    EXPECT_EQ(DateTime::Min().AddDays(-1).ToString(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime::Of(2030, 1, 1).AddDays(1e300).ToString(), "9999-12-31T23:59:59.9999999");
    // The offset does not shift the hour: both sides are 10:30 on the leap day.
    EXPECT_EQ(DateTime::Parse("2028-02-29T10:30+02:00"), DateTime::Of(2028, 2, 28, 10, 30).AddHours(24));
    EXPECT_EQ(DateTime::Of(2030, 1, 6).DayOfWeek(), 0);
    for (const char* text : {"", "2030-02-30", "2030-01-01T25:00", "2030-01-01 soon"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST(StringsTest, APatternFromDataNeverThrows)
{
    EXPECT_EQ(FormatText("{1}{0:00} {2} {x} {", 5, "a"), "a05 {2} {x} {");
}

} // namespace
} // namespace vantor
