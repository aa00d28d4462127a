/*
 * Checks the device layer where input or storage is bad: links of unwanted kinds, a write that
 * cannot finish and a damaged preferences file. Each test then looks at what was kept or passed
 * on.
 */
#include "platform/device/UrlOpener.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vantor {
namespace {

using DeviceTest = SceneTest;

TEST_F(DeviceTest, OnlyWebMailAndStoreLinksAreOpened)
{
    std::vector<std::string> opened;
    UrlOpener::Replace([&](const std::string& url) { opened.push_back(url); });
    // The scheme may be in capitals, but a line break rejects an otherwise valid link.
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "https://a.example/\n", "HTTPS://a.example/$(x)", "mailto:a@b.example"})
        UrlOpener::Open(url);
    UrlOpener::Replace(nullptr);
    EXPECT_THAT(opened, testing::ElementsAre("HTTPS://a.example/$(x)", "mailto:a@b.example"));
}

TEST_F(DeviceTest, AFailedWriteKeepsTheOldFile)
{
    DataFolder::Write("file", "old");
    // A directory under the temporary name blocks the write before the old file is touched.
    std::filesystem::create_directory(DataFolder::PathOf("file.part"));
    EXPECT_FALSE(DataFolder::Write("file", "new"));
    EXPECT_EQ(DataFolder::Read("file"), "old");
    EXPECT_TRUE(TakeError("Cannot write"));
}

TEST_F(DeviceTest, DamagedPreferencesStartAfresh)
{
    DataFolder::Write("preferences.json", "{\"count\": ");
    EXPECT_EQ(Preferences::GetInt("count", 3), 3);
    Preferences::Set("count", 4);
    Preferences::Set("name", "x");
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    // A stored number is not converted to text, so the default comes back.
    EXPECT_EQ(Preferences::GetText("count", "none"), "none");
}

} // namespace
} // namespace vantor
