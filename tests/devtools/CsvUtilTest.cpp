/*
 * Checks the CSV helpers on a small struct with a text, a number, a fraction, a flag and an enum:
 * a round trip through text and files, the matching of columns to members by header, and the input
 * that throws CSVError.
 */
#include "devtools/csv/CsvUtil.h"

#include "engine/serial/CSVFormatter.h"
#include "support/SceneTest.h"

namespace vantor {
namespace {

VANTOR_ENUM(EShade, Pale, Deep);

struct Swatch {
    std::string Name;
    int Count = 7;
    float Share = 0;
    bool Dry = false;
    EShade Shade{};
    VANTOR_FIELDS(Name, Count, Share, Dry, Shade)
    bool operator==(const Swatch&) const = default;
};

using Swatches = std::vector<Swatch>;
using CsvUtilTest = SceneTest;

TEST_F(CsvUtilTest, WhatIsWrittenReadsBackUnchanged)
{
    const Swatches swatches{{"a;b", -3, 0.1f, true, EShade::Deep}, {"\"1,5\" K"}, {" blank "}, {"\""}, {""}};
    EXPECT_EQ(CsvUtil::WriteObjects(Swatches{swatches[0]}), "Name;Count;Share;Dry;Shade\n\"a;b\";-3;0.1;True;Deep");
    CsvUtil::SaveObjects(swatches, dataFolder + "/many.csv");
    EXPECT_EQ(CsvUtil::LoadObjects<Swatch>(dataFolder + "/many.csv", true), swatches);

    Swatch read;
    CsvUtil::SaveObject(swatches[0], dataFolder + "/one.csv");
    CsvUtil::LoadObject(dataFolder + "/one.csv", read);
    EXPECT_EQ(read, swatches[0]);
}

TEST_F(CsvUtilTest, ColumnsAreFoundByTheirHeaders)
{
    // Share and NAME match despite blanks and case. The # keeps its column from being read, or the
    // x below it would throw; Count stays 7 instead. The last row has one field, so Share becomes
    // 2 and Name stays empty, and the blank line yields no object.
    const char* text = " share ;#Count;Other;NAME\r\n0,5;x;y;first\r\n\r\n2";
    EXPECT_EQ(CsvUtil::ReadObjects<Swatch>(text, false), (Swatches{{"first", 7, 0.5f}, {"", 7, 2}}));
    EXPECT_FALSE(Logged("not enough fields"));
    // The flag makes the short row worth an error in the log.
    CsvUtil::ReadObjects<Swatch>(text, true);
    EXPECT_TRUE(Logged("CsvUtil: error parsing line '2': not enough fields"));
}

TEST_F(CsvUtilTest, FaultyInputIsRefused)
{
    for (const char* text : {"", "Count\n1.5", "Count\n4294967297", "Dry\nmaybe", "Shade\nPink", "Share\nx"})
        EXPECT_THROW(CsvUtil::ReadObjects<Swatch>(text, false), CSVError) << text;
}

} // namespace
} // namespace vantor
