// Damages each kind of outside input at random and starts the game on it. Errors may be logged, but the game must
// come up, and get through a pause and a save. VANTOR_FUZZ_ROUNDS asks for a longer run, best under the sanitizers.

#include "core/startup/InitGameBehaviour.h"
#include "devtools/csv/CsvUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Bitmap.h"
#include "engine/serial/CSVFormatter.h"
#include "engine/serial/Files.h"
#include "engine/serial/Resources.h"
#include "engine/text/RichText.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/SceneTest.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/document/TutorialLoader.h"
#include "ui/bundles/BundlesDict.h"

#include <filesystem>

namespace vantor {
namespace {

// Holds what the tests share: random damage to plain text and to JSON, and ways to start and play
// the game on the result. The random source lives in the fixture, so each test begins with the
// same sequence, whichever tests ran before it.
class FuzzTest : public SceneTest {
protected:
    FuzzTest() { Log::PrintFrom(ELogLevel{3}); }

    ~FuzzTest() override
    {
        scene.reset();
        errors.clear();
        Log::PrintFrom(ELogLevel::Error);
    }

    static int Rounds()
    {
        const char* asked = std::getenv("VANTOR_FUZZ_ROUNDS");
        return ParseInt(asked ? asked : "").value_or(12);
    }

    // Callers use the result as an index, so it stays under the end, and the end must not be zero.
    int Below(std::size_t end) { return chance.Range(0, static_cast<int>(end)); }

    std::string DamagedText(std::string text)
    {
        // Marks of CSV, JSON and numbers, and two bytes that are not UTF-8 on their own. The dash
        // also ends the escape before it; a hex digit in its place would be read as part of it.
        constexpr std::string_view marks = "\";,\n<>{}[]\\\xff\x80-0e";
        // One to six wounds. An erasure can take all that is left, so each turn checks for text
        // before it picks a place.
        for (int wounds = 1 + Below(6); wounds > 0 && !text.empty(); --wounds) {
            const int at = Below(text.size());
            switch (Below(4)) {
            case 0: text[at] = static_cast<char>(Below(256)); break;
            case 1: text.insert(at, 1, marks[Below(marks.size())]); break;
            case 2: text.erase(at, Below(40)); break;
            default: text.insert(at, text.substr(Below(text.size()), Below(40)));
            }
        }
        return text;
    }

    /// Keeps the document well formed and most values of their kind, so that the damage gets past the reader.
    Json Damaged(Json document)
    {
        static const Json numbers = Json::Parse("[0, -1, 1, 13, 99, 1000000, 2147483647, -2147483648]");
        static const Json texts = Json::Parse(R"(["", "0", "-5", "x", "999 zz", "-7;0", "9223372036854775807;99999",
            "5;-3", "9999-12-31T23:59:59", "0001-01-01", "../x", "<b>{1}", "* * * * *"])");
        for (int wounds = 1 + Below(8); wounds > 0; --wounds) {
            Json& value = SomeValueOf(document);
            const Json& choices = value.IsNumber() ? numbers : texts;
            // A flag is flipped, a list emptied, and of the rest one in twelve becomes null.
            // Otherwise a number gets another number; an empty object or a null gets one of the
            // texts, as a string does.
            value = value.IsBool()    ? Json(!value.AsBool())
                    : value.IsArray() ? Json::Array()
                    : Below(12) == 0  ? Json()
                                      : choices.Items()[Below(choices.Items().size())];
        }
        return document;
    }

    Json& SomeValueOf(Json& value)
    {
        // Goes down at random until it meets a plain or empty value. A filled list is itself the
        // choice one time in ten, so whole lists are lost now and then.
        if (value.IsObject() && !value.Members().empty())
            return SomeValueOf(value.Members()[Below(value.Members().size())].second);
        if (value.IsArray() && !value.Items().empty() && Below(10) > 0)
            return SomeValueOf(value.Items()[Below(value.Items().size())]);
        return value;
    }

    void Start()
    {
        scene->Load("Scenes/Game");
        // Gives up after 600 frames without failing; PlayWith checks whether the game came up.
        for (int frame = 0; frame < 600 && !InitGameBehaviour::AllManagersInitialized.Value(); ++frame)
            Step();
    }

    /// Plays on an empty data folder that has only these files.
    void PlayWith(const std::map<std::string, std::string>& files)
    {
        // The folder is emptied between the two games, so nothing the last round wrote reaches
        // this one.
        Restart();
        std::filesystem::remove_all(dataFolder);
        for (const auto& [name, content] : files)
            DataFolder::Write(name, content);
        Start();
        EXPECT_TRUE(InitGameBehaviour::AllManagersInitialized.Value()) << (errors.empty() ? "" : errors.back());
        Wait(2);
        scene->Pause();
        // The clock jumps while the game is paused, so the resume has three hours of absence to
        // deal with.
        now = now.AddHours(3);
        scene->Resume();
        Wait(0.5f);
        errors.clear();
    }

    /// The save and the cached definition of a player who is well under way.
    std::pair<Json, Json> FilesOfAVeteran()
    {
        Start();
        CurrentModel().IsAfterTutorial.Set(true);
        CurrentModel().IsPlayerAfterBasicCustomization.Set(true);
        CurrentModel().ActualTutorialStep = "Finish";
        CurrentModel().GetOrCreateMapPlotData(0).staffLevel.Set(20);
        Wait(2);
        Restart();
        return {Json::Parse(DataFolder::Read("gamesave.sav").value()),
                Json::Parse(DataFolder::Read("config.bytes").value())};
    }

    /// Gives a new player this tutorial from the cloud, and lets each of its steps run for a moment.
    void SkipThrough(const TutorialRaw& document)
    {
        PlayWith({});
        Connector::I()->DB().Save(
            document, [] {}, [](const CloudError& error) { ADD_FAILURE() << error.what(); });
        Wait(0.2f);
        TutorialManager::Instance().GetNode().Require<TutorialLoader>().Load(document.ID);
        Wait(0.2f);
        CurrentModel().ActualTutorialStep = document.Steps.front().StepName;
        CurrentModel().IsPlayerAfterBasicCustomization.Set(true);
        Wait(1);
        for (std::size_t step = 0; step < document.Steps.size(); ++step) {
            Wait(1.5f);
            TutorialManager::Instance().SkipActualTutorialStep();
        }
    }

    Input input;
    // Seeded with the number of rounds, so a run with the same number repeats the same damage.
    RandomSource chance{static_cast<std::uint64_t>(Rounds())};
};

TEST_F(FuzzTest, Saves)
{
    const Json save = FilesOfAVeteran().first;
    // Rounds 0, 6, 12 and so on damage the raw text, the others single values: of 12 rounds, 2 and
    // 10.
    for (int round = 0; round < Rounds(); ++round)
        PlayWith({{"gamesave.sav", round % 6 ? Damaged(save).Dump() : DamagedText(save.Dump())}});
}

TEST_F(FuzzTest, Definitions)
{
    const auto [save, definition] = FilesOfAVeteran();
    // A definition that the cloud does not have leaves the game with the cached one.
    Settings::Apply(Json::Parse(R"({"analytics": {"engagements":
        "{\"SelectConfig\": {\"parameters\": {\"vq_ConfigName\": \"Absent\"}}}"}})"));
    for (int round = 0; round < Rounds(); ++round) {
        PlayWith({{"gamesave.sav", save.Dump()}, {"config.bytes", Damaged(definition).Dump()}});
        // Had the game fallen back on its default definition, the damaged one would not have been
        // tested.
        ASSERT_FALSE(Logged("Used default local config"));
    }
}

TEST_F(FuzzTest, Tutorials)
{
    constexpr int Length = 3;
    const auto steps = FromJson<TutorialRaw>(Resources::ReadJson("Tutorials/TemplateTutorial7.json")).Steps;
    for (int round = 0; round < Rounds(); ++round) {
        // Three steps in a row from any place in the template: of 10 steps the first can be 0 to
        // 7.
        const auto first = steps.begin() + Below(steps.size() - Length + 1);
        TutorialRaw excerpt{"Damaged", {first, first + Length}};
        // The damaged step moves through the excerpt, first, second, third and round again. If it
        // cannot be read back, the step stays whole, as the assignment is never reached.
        TutorialStepData& victim = excerpt.Steps[round % Length];
        try {
            victim = FromJson<TutorialStepData>(Damaged(ToJson(victim)));
        } catch (const JsonError&) {
            // The cloud's reader would refuse it as well.
        }
        SkipThrough(excerpt);
    }
    EXPECT_TRUE(Logged("Tutorial Damaged load[success]"));
    EXPECT_TRUE(Logged("Activate tutorial step"));
}

TEST_F(FuzzTest, Manifests)
{
    const Json manifest = Json::Parse(R"([{"Name": "map_texas", "CRC": 1, "SizeInBytes": 2, "version": null}])");
    // Three rounds of the usual 12; with fewer than 4 there are none.
    for (int round = 0; round < Rounds() / 4; ++round)
        PlayWith({{"bundles.manifest", Damaged(manifest).Dump()}, {"AssetBundles/map_texas", "PK"}});
}

TEST_F(FuzzTest, Bundles)
{
    ReplaceFile(dataFolder + "/source/card.json", R"({"size": 10, "Text": {"text": "A"}, "children": [{}]})");
    ReplaceFile(dataFolder + "/source/icon.png", Resources::Read("Atlases/title/window.0.png").value());
    const std::string pack = fmt::format("tools/pack_bundle.py {0}/source {0}/bundle >/dev/null", dataFolder);
    ASSERT_EQ(std::system(pack.c_str()), 0);
    const std::string bundle = DataFolder::Read("bundle").value();
    for (int round = 0; round < 10 * Rounds(); ++round) {
        DataFolder::Write(BundlesDict::BUNDLES_DIR + "damaged", round ? DamagedText(bundle) : bundle);
        // Makes the next load read the file again and not reuse the last round's bundle.
        BundlesDict::Forget("damaged");
        const Prefab opened = BundlesDict::LoadDefaultAssetSync("damaged");
        // Round 0 has the bundle intact and must open. After that either outcome will do, as long
        // as the loader returns.
        EXPECT_TRUE(opened || round > 0);
    }
}

TEST_F(FuzzTest, Pictures)
{
    const std::string png = Resources::Read("Atlases/title/window.0.png").value();
    for (int round = 0; round < 10 * Rounds(); ++round) {
        // A refused picture is fine, but an accepted one must have just as many pixels as its
        // sides say: 4 by 3 gives 12.
        const std::string damaged = DamagedText(png);
        for (const float scale : {1.f, 2.f / 3})
            if (const std::optional<Bitmap> picture = Bitmap::Decode(damaged, scale))
                EXPECT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height);
    }
}

TEST_F(FuzzTest, LanguageTables)
{
    const std::string table = Resources::Read("Languages/en.csv").value().substr(0, 3000);
    int rows = 0;
    for (int round = 0; round < 40 * Rounds(); ++round) {
        try {
            CSVFormatter().ReadRows(DamagedText(table), [&](const Json& row) {
                ++rows;
                FormatText(PlainText(FromJson<std::string>(row["Value"])), 1, "two");
            });
        } catch (const CSVError&) {
            // The one way in which a table may be refused.
        }
    }
    // Fails if each table was refused before its first row, when nothing would have been tested.
    EXPECT_GT(rows, 0);
}

struct Row {
    std::string Name;
    int Count = 0;
    float Share = 0;
    bool Shown = false;
    ETutorialType Kind{};
    VANTOR_FIELDS(Name, Count, Share, Shown, Kind)
};

TEST_F(FuzzTest, Spreadsheets)
{
    // The first row has a semicolon, quotes and the largest int; the second leaves Shown and Kind
    // at their defaults.
    const std::vector<Row> rows{{"a;\"b\"", 2147483647, 1e38f, true, ETutorialType::Story}, {"plain", -3, 0.5f}};
    const std::string table = CsvUtil::WriteObjects(rows);
    int accepted = 0;
    for (int round = 0; round < 200 * Rounds(); ++round) {
        try {
            // A sheet that is refused skips the single row below in that round.
            accepted += !CsvUtil::ReadObjects<Row>(DamagedText(table), true).empty();
            Row row = rows[0];
            CsvUtil::ReadObject(DamagedText(CsvUtil::WriteObject(FieldsOf(row))), FieldsOf(row));
        } catch (const CSVError&) {
            // The one way in which a sheet may be refused.
        }
    }
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace vantor
