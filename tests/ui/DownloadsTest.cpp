/*
 * Checks downloads of asset bundles and language tables against a local server. Publish puts a
 * body on the server and returns its description, Synchronise hands such descriptions to a newly
 * built manager, and Finish steps frames until that manager is initialised. StartWithTexts does
 * the same for a language table of a given version. The data folder, the texts and the number of
 * requests show what was fetched, kept or refused.
 */
#include "engine/serial/Files.h"
#include "platform/archive/Zip.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/DefinitionTest.h"
#include "support/LoopbackServer.h"
#include "ui/art/ResourcesManager.h"
#include "ui/bundles/BundlesManager.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/Texts.h"

namespace vantor {

namespace {

class DownloadsTest : public DefinitionTest {
protected:
    DownloadsTest()
    {
        Settings::Apply(Json::Object(
            {{"iosServerURL_PROD", server.url + "/"}, {"prodLanguagesStorageUrl", server.url}, {"language", "en"}}));
    }

    ~DownloadsTest() override
    {
        // Takes the downloaded table away and tells the manager, so that its texts do not reach
        // later tests.
        DataFolder::Remove("language.bytes");
        LocalizationManager::Instance().UpdatedLocalLanguageFile();
    }

    BundleData Publish(const std::string& name, const std::string& body)
    {
        server.Serve("/" + name, body);
        // The checksum and size belong to this body; serving another one under the same name later
        // makes the download faulty.
        return {name, Crc32(body), std::ssize(body)};
    }

    BundlesManager& Synchronise(std::vector<BundleData> newest, std::vector<BundleData> ofBuild = {})
    {
        auto& bundles = Build(R"({"BundlesManager": {}})").Require<BundlesManager>();
        bundles.Synchronise({.Bundles = newest}, {.Bundles = ofBuild});
        return bundles;
    }

    void Finish(const IManager& manager)
    {
        // Gives up after 100 frames; the fatal assertion leaves only this helper, and the calling
        // test goes on.
        for (int frame = 0; manager.InitializationState().Value() != EManagerInitState::Initialized; ++frame) {
            ASSERT_LT(frame, 100);
            Step();
        }
    }

    void StartWithTexts(const std::string& version)
    {
        ConfigData document = Document();
        document.translationsParameters.Versions = {{ELanguage::english, version}};
        Use(document);
        auto& loader = Build(R"({"LocalizationLoader": {}})").Require<ManagerBase>();
        loader.Init(false);
        Finish(loader);
    }

    LoopbackServer server;
};

TEST_F(DownloadsTest, BundlesComeFiveAtATimeAndOnlyOnce)
{
    std::vector<BundleData> list;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        list.push_back(Publish(name, name));
    const BundlesManager& bundles = Synchronise(list);
    EXPECT_EQ(bundles.CurrentDownloads(), 5);
    Finish(bundles);
    EXPECT_EQ(DataFolder::Read("AssetBundles/g"), "g");
    Finish(Synchronise(list));
    EXPECT_EQ(server.Requests(), 7);

    // For a name in both lists, the entry of the build wins over the newest one.
    Finish(Synchronise(list, {Publish("a", "for this build")}));
    EXPECT_EQ(DataFolder::Read("AssetBundles/a"), "for this build");
}

TEST_F(DownloadsTest, FaultyBundlesWriteNothingAndAreTriedAgain)
{
    Finish(Synchronise({Publish("kept", "old")}));
    const BundleData update = Publish("kept", "new");
    // The body is as long as the announced one, three bytes, so only the checksum gives it away.
    server.Serve("/kept", "bad");
    const BundlesManager& bundles = Synchronise({update, {"absent"}, Publish("../x", "x")});
    Finish(bundles);
    // One request each for the old body, the bad one and the absent bundle: the name that leads
    // out of the folder is not even asked for.
    EXPECT_EQ(server.Requests(), 3);
    EXPECT_FALSE(bundles.HasThing("absent") || DataFolder::Exists("AssetBundles/absent") || DataFolder::Exists("x"));
    EXPECT_EQ(DataFolder::Read("AssetBundles/kept"), "old");

    server.Serve("/kept", "new");
    Finish(Synchronise({update}));
    EXPECT_EQ(DataFolder::Read("AssetBundles/kept"), "new");
}

TEST_F(DownloadsTest, APackedBundleReplacesItsPopupUnlessItIsDamaged)
{
    DataFolder::Write("source/Popup.json", R"({"name": "Replaced"})");
    const std::string pack = "./dev bundle " + DataFolder::PathOf("source") + " " + DataFolder::PathOf("packed");
    ASSERT_EQ(std::system(pack.c_str()), 0);
    // The second body is no archive but matches its own checksum, so it fails only when the popup
    // is loaded, and the built-in popup takes its place.
    Finish(Synchronise({Publish("popup_options", *DataFolder::Read("packed")), Publish("popup_info", "no zip")}));

    auto& art = Build(R"({"ResourcesManager": {}})").Require<ResourcesManager>();
    std::vector<std::string> loaded;
    for (const EPopupsType type : {EPopupsType::OptionsPopup, EPopupsType::InfoPopup})
        art.LoadPopup(type, [&](const Prefab& popup) { loaded.push_back(popup.Data()["name"].AsText()); });
    Step();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Replaced", "InfoPopup"}));
}

TEST_F(DownloadsTest, TextsAreReplacedOnlyByAUsableTable)
{
    // The row with blank cells is skipped, the first of two equal keys counts, and quotes protect
    // the semicolon. In SUM, doubled braces give single ones, {0,3} pads x to three places and
    // {1:00} turns 7 into 07.
    server.Serve("/1/EN.bytes", "Key;Value\r\nHI; \"a;b\" \r\n ; \r\nHI;second\r\nSUM;{{{0,3}}}\\n{1:00}\r\n");
    StartWithTexts("1");
    StartWithTexts("1");
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(GetFormattedTextFromLockit("SUM", "x", 7), "{  x}\n07");
    EXPECT_EQ(GetFormattedTextFromLockit("SUM", "x"), "SUM");
    EXPECT_TRUE(TakeError("no argument"));

    server.Serve("/2/EN.bytes", "Key;Value\nHI;one;too many\n");
    // Version 2 has a row with three fields and the other is not served; either way version 1 and
    // its texts remain.
    for (const char* version : {"2", "absent"}) {
        StartWithTexts(version);
        EXPECT_TRUE(TakeError("network error"));
    }
    EXPECT_TRUE(TakeError("Number of fields in line 2 is incorect"));
    EXPECT_EQ(Preferences::GetText("lang_version"), "1");
    EXPECT_EQ(GetTextFromLockit("HI"), "a;b");

    StartWithTexts("");
    EXPECT_EQ(GetTextFromLockit("GEN_ITEM_QUALITY_LOW"), "Common");
}

} // namespace

} // namespace vantor
