/*
 * Checks how a game is kept in a local file and in a cloud record, and which of the two a later
 * start plays from. The fixture boots the managers from a scene description, and Start, Play and
 * Restart let one test run through several sessions. StartOffline lets the cloud fail during the
 * boot alone, which produces the cases where file and record disagree. The record is found through
 * the identity that Start stores, so a test must start the game before it reads or edits one.
 */
#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "core/startup/InitGameBehaviour.h"
#include "engine/serial/Resources.h"
#include "model/ModelManager.h"
#include "model/cloud/Connector.h"
#include "model/cloud/GiftsDynamoConnector.h"
#include "model/saves/SaveFormat.h"
#include "platform/services/LocalService.h"
#include "platform/storage/Preferences.h"
#include "support/CloudTest.h"

namespace vantor {
namespace {

constexpr std::string_view File = "gamesave.sav";
// Tests wait this long and then expect a changed game to have reached the record, or a blocked one
// to have left it alone.
constexpr float UntilAutosave = 20.5f;

class SavesTest : public CloudTest {
protected:
    // The scene belongs to a base class and would otherwise outlive the members declared here,
    // since those are destroyed first.
    ~SavesTest() override { scene.reset(); }

    void Start()
    {
        // Messages of an earlier session must not satisfy a check made on this one.
        messages.clear();
        Build(R"({"children": [{"Connector": {}, "GiftsDynamoConnector": {}}, {"InitGameBehaviour": {"initQueue": [
            {"DeltaDNAManager": {}}, {"ConfigProviderManager": {"remoteConfigNamePRODUCTION": "Production"}},
            {"ModelManager": {}}]}}]})");
        Step(10);
        ASSERT_TRUE(InitGameBehaviour::AllManagersInitialized.Value());
        // Read anew at each start, because Record and EditRecord use it as the key. When the
        // assertion above fails, the old value stays.
        identity = Connector::CurrentID();
    }

    /// Leaves a file and a record with so many gems.
    void Play(int gems)
    {
        Start();
        CurrentModel().HardCurrency.Set(gems);
        Restart();
    }

    /// The cloud comes back as soon as the game runs.
    void StartOffline()
    {
        // The failure is set through LocalService, so the embedded backend is selected for the
        // boot. The settings in force before are kept here and put back once the game runs.
        const Json online = Settings::All()["cloud"];
        Settings::Apply(Json::Parse(R"({"cloud": {"backend": "embedded"}})"));
        LocalService::SetMode("cloud", EServiceMode::Fail);
        Start();
        LocalService::ResetModes();
        Settings::Apply(Json::Object({{"cloud", online}}));
        // This error is taken if it is there but not demanded, whereas the failed load below must
        // have been reported.
        TakeError("ConfigProviderManager: ");
        EXPECT_TRUE(TakeError("ModelManager load[fail]: "));
    }

    // A missing record reads as null, which lets a test check for its absence with IsNull.
    Json Record() { return tables->Get(saves, {identity}).value_or(Json()); }

    // Writes past the game, straight into the table. The tests call it between Restart and the
    // next start, so that the next session finds the edit.
    void EditRecord(std::string_view attribute, Json value)
    {
        Json record = Record();
        record.Set(attribute, std::move(value));
        tables->Put(saves, record);
    }

    static ModelManager& Manager() { return ModelManager::Instance(); }
    static int Gems() { return CurrentModel().HardCurrency.Value(); }

    const CloudTable& saves = CloudTable::Named("Saves");
    std::string identity;
};

using SyncTest = SavesTest;
ON_BOTH_BACKENDS(SavesTest);
// The alias is enough for a second suite, because gtest registers parameterised tests under the
// name written in TEST_P. These run on the embedded backend alone.
INSTANTIATE_TEST_SUITE_P(Cloud, SyncTest, testing::Values("embedded"));

/// Gives every plain field a value that no new player has.
void Scramble(const FieldList& fields, int& next)
{
    // The counter is shared through all levels of the recursion, so two numbers that changed
    // places would show up. Flags are inverted instead, and enumerations take the value 2. Texts
    // carry quotes and a non-ASCII letter to exercise escaping, and "ID" is spared because it
    // names the player's record.
    for (const Field& field : fields) {
        if (field.As<Property<BigNumberModel>>() || field.As<BigNumberModel>())
            field.Read(ToJson(BigNumberModel(++next, 40)));
        else if (field.Kind() == EFieldKind::Integer)
            field.Read(++next);
        else if (field.Kind() == EFieldKind::Bool)
            field.Read(!field.Write().AsBool());
        else if (field.Kind() == EFieldKind::Date)
            field.Read(ToJson(DateTime::Of(2029, 1, 1) + TimeSpan{++next}));
        else if (field.Kind() == EFieldKind::Text && field.name != "ID")
            field.Read(fmt::format("\"星\" {}", ++next));
        else if (field.Kind() == EFieldKind::Enum)
            field.Read(2);
        Scramble(field.Fields(), next);
    }
}

TEST_P(SavesTest, EveryFieldComesBackFromTheFileAndFromTheRecord)
{
    Start();
    EXPECT_TRUE(Logged("ConfigProviderManager: success - version[Production]"));
    IModel& player = CurrentModel();
    int next = 0;
    Scramble(FieldsOf(player), next);
    // Scramble changes values in existing fields and adds no elements, so the collections get
    // their entries by hand.
    player.UnlockCity(EMap{3});
    player.SoldSpecialOffers = {4, 2};
    player.DataTimesForLastGiftSend["friend"] = now;
    player.UnlockedVips.emplace_back();
    player.GetOrCreateMapPlotData(5).SetCashCollected(BigNumberModel(7, 300));
    player.AddBlueprints(2, 1);
    scene->Quit();
    // The expected state is taken after Quit, so it includes what quitting itself changes. The
    // next start counts one more run, hence the counter plus one.
    Json saved = SaveFormat::ToFile(player);
    saved.Set("GamesRunCounter", player.GamesRunCounter.Value() + 1);
    scene.emplace();

    // With the cloud failing during the boot, the file is the source of this comparison.
    StartOffline();
    EXPECT_EQ(SaveFormat::ToFile(CurrentModel()).Dump(), saved.Dump());
    scene.emplace();
    // The offline session was dropped without Quit and the file is now gone, so the game must come
    // from the record. That still holds the first session, which is why the same run count is
    // expected again.
    DataFolder::Remove(File);
    Start();
    EXPECT_EQ(SaveFormat::ToFile(CurrentModel()).Dump(), saved.Dump());
    EXPECT_TRUE(Manager().LastRemoteSaveSucceed.Value());
}

TEST_P(SavesTest, AnUndecodableRecordIsCopiedAndANewerOneIsLeftAlone)
{
    Play(5);
    int copies = 0;
    // Each value has the wrong form for its attribute. The game then plays from the file, still
    // with 5 gems, and the record as it was found goes into a copy with the next number.
    for (const auto& [attribute, value] : std::vector<Json::Member>{
             {"SoftCurrency", ""}, {"Clients", "x;y"}, {"MapPlotData", 7}, {"Upgrades", "{"}, {"HardCurrency", "x"}}) {
        EditRecord(attribute, value);
        const Json broken = Record();
        Start();
        EXPECT_TRUE(TakeError("The cloud record cannot be used")) << attribute;
        // A missing copy is read as the number 0, which equals no record, so the check fails
        // instead of throwing.
        EXPECT_EQ(Json::Parse(DataFolder::Read(fmt::format("cloud-record.kept-{}", ++copies)).value_or("0")), broken);
        EXPECT_EQ(Gems(), 5);
        Restart();
    }

    // A record in a higher format must survive both an autosave period and quitting without any
    // change.
    EditRecord("FormatVersion", SaveFormat::Version + 1);
    const Json newer = Record();
    Start();
    Wait(UntilAutosave);
    Restart();
    EXPECT_TRUE(TakeError("newer format"));
    EXPECT_EQ(Record(), newer);
}

TEST_P(SyncTest, AnUnusableFileSurvivesUnderAnotherName)
{
    Play(5);
    int copies = 0;
    // The first text is the file cut off after 900 bytes, the second is well-formed but holds
    // nothing except a version. Both are built before the loop overwrites the file, and the 5 gems
    // then come from the record.
    for (const std::string& text : {DataFolder::Read(File)->substr(0, 900), std::string(R"({"FormatVersion": 2})")}) {
        DataFolder::Write(File, text);
        Start();
        EXPECT_EQ(Gems(), 5);
        Restart();
        EXPECT_EQ(DataFolder::Read(fmt::format("{}.kept-{}", File, ++copies)), text);
    }
}

TEST_P(SyncTest, ANewInstallThatStartsOfflineNeverOverwritesTheRecordUnasked)
{
    Play(500);
    const Json rich = Record();
    DataFolder::Remove(File);
    // Without a file and without the cloud a new game begins with 0 gems, while the record still
    // holds 500.
    StartOffline();
    Wait(61);
    EXPECT_TRUE(Manager().BlockRemoteSave);
    Restart();
    Start();
    EXPECT_EQ(Gems(), 0) << "the next start plays from the file, and asks again";
    Wait(UntilAutosave);
    EXPECT_EQ(Record(), rich);

    // A failed attempt to take the record leads back to the question.
    LocalService::SetMode("cloud", EServiceMode::Fail);
    // The choice is made while the cloud fails, so the record cannot be taken. Saving must stay
    // blocked afterwards, or the game with 0 gems would replace the 500 during the wait.
    Manager().SelectRemote();
    LocalService::ResetModes();
    Wait(2 * UntilAutosave);
    EXPECT_EQ(Record(), rich);

    Manager().SelectRemote();
    // The few frames let the record be taken, and the session ends right after them. Quitting then
    // must not save the old game over it.
    Step(3);
    Restart();
    Start();
    EXPECT_EQ(Gems(), 500) << "quitting before the reload does not bring the old game back";
}

TEST_P(SyncTest, ALateReadAsksOnlyWhenTheRecordHasMovedOn)
{
    Play(5);
    StartOffline();
    // The record has not changed since the file was written, so the 6 gems are uploaded without a
    // question.
    CurrentModel().HardCurrency.Set(6);
    Wait(UntilAutosave);
    EXPECT_EQ(Record()["HardCurrency"], 6);
    Restart();

    // One second past the test clock makes the record later than the file. From here on neither
    // waiting nor quitting writes to it, until SelectLocal decides for the game being played.
    EditRecord("LastSaveTime", ToJson(now.AddSeconds(1)));
    const Json later = Record();
    StartOffline();
    Wait(2 * UntilAutosave);
    Restart();
    Start();
    CurrentModel().HardCurrency.Set(7);
    Wait(UntilAutosave);
    EXPECT_EQ(Record(), later) << "quitting is no answer";
    Manager().SelectLocal();
    Step(2);
    EXPECT_EQ(Record()["HardCurrency"], 7);
}

TEST_P(SyncTest, CloudSavesBeginWhenALateIdentityArrives)
{
    Play(500);
    const std::string account = identity;
    // Without the stored identity and the file nothing leads back to the old account, so the late
    // identity is a new one with a record of its own.
    Preferences::Remove("Identity");
    DataFolder::Remove(File);
    LocalService::SetMode("identity", EServiceMode::Fail);
    Start();
    EXPECT_TRUE(TakeError("Get cognito ID failed: "));
    LocalService::ResetModes();
    Wait(2 * UntilAutosave);
    // Start read the identity before it had arrived, so it must be fetched again before Record can
    // find anything.
    identity = Connector::CurrentID();
    EXPECT_NE(identity, account);
    EXPECT_EQ(Record()["HardCurrency"], 0);
    EXPECT_EQ(CurrentModel().ID, identity);
}

TEST_P(SyncTest, ANewerSaveWinsAfterTheClockGoesBack)
{
    Play(5);
    // By the clock, the session with 6 gems is three days older than the one with 5. Comparing
    // clock times alone would therefore bring back the wrong game.
    now = now.AddDays(-3);
    StartOffline();
    CurrentModel().HardCurrency.Set(6);
    scene->Quit();
    scene.emplace();
    Start();
    EXPECT_EQ(Gems(), 6);
}

TEST_P(SyncTest, AResetHoldsEvenWhenTheGameIsPausedMeanwhile)
{
    Play(5);
    Start();
    DataFolder::Write("scenes/Empty.json", "{}");
    Resources::Mount(DataFolder::PathOf("scenes"));
    scene->Load("Empty");
    Manager().ResetRemoteProgress();
    // One pause comes before the frames in which the reset and the scene change go on, the other
    // after them. Neither may bring back the file or the record.
    scene->Pause();
    Step(4);
    scene->Pause();
    Wait(0.5f);
    EXPECT_FALSE(DataFolder::Exists(File));
    EXPECT_TRUE(Record().IsNull());
}

TEST_P(SyncTest, AnalyticsMayNameTheDefinitionAndABrokenOneIsNotUsed)
{
    // Puts the name into a prepared analytics answer, starts a new session with it and returns the
    // ID of the definition in use. The answers are passed as text inside the settings, hence the
    // Dump.
    const auto select = [this](const Json& name) {
        const Json answer = Json::Object({{"parameters", Json::Object({{"vq_ConfigName", name}})}});
        const std::string answers = Json::Object({{"SelectConfig", answer}}).Dump();
        Settings::Apply(Json::Object({{"analytics", Json::Object({{"engagements", answers}})}}));
        Restart();
        Start();
        return CurrentConfig().Data().ID;
    };
    const CloudTable& definitions = CloudTable::Named("ConfigData");
    ASSERT_EQ(select("Production"), "Production");
    Json document = *tables->Get(definitions, {"Production"});
    document.Set("ID", "Sale");
    tables->Put(definitions, document);
    EXPECT_EQ(select("Sale"), "Sale");
    EXPECT_EQ(select(7), "Sale") << "a name that is no text stands for the cache";
    EXPECT_EQ(select("Unknown"), "Sale");

    document.Set("ID", "Broken");
    // One value is no list at all, the other a list whose rule text cannot be parsed. In both
    // cases the cached "Sale" stays in use and an error is logged.
    for (const Json& upgrades : {Json(7), Json::Array({"Price"})}) {
        document.Set("upgrades", upgrades);
        tables->Put(definitions, document);
        EXPECT_EQ(select("Broken"), "Sale");
        EXPECT_TRUE(TakeError("ConfigProviderManager: "));
    }
}

TEST_P(SavesTest, GiftsAreFetchedAndDeletedTogether)
{
    Start();
    const std::vector<GiftsModel> sent{{identity, "1", EGiftType::CompensationGift, "Sorry"}, {identity, "2"}};
    for (const GiftsModel& gift : sent)
        Connector::I()->DB().Save(gift, {}, {});
    std::vector<std::vector<GiftsModel>> fetched;
    int successes = 0, failures = 0;
    GiftsDynamoConnector& gifts = GiftsDynamoConnector::Instance();
    gifts.GetSupportGifts(identity, [&](const auto& list) { fetched.push_back(list); }, {});
    // The second gift has no key, so this whole call must end in its failure callback. Adding 10
    // here and 1 below tells which call succeeded: the expected 1 can come from the second alone.
    gifts.DeleteSupportGifts(
        {sent[0], GiftsModel()}, [&] { successes += 10; }, [&](auto&) { ++failures; });
    gifts.DeleteSupportGifts(
        sent, [&] { ++successes; }, [&](auto&) { ++failures; });
    gifts.GetSupportGifts(identity, [&](const auto& list) { fetched.push_back(list); }, {});
    // None of the four requests is waited for singly. The first fetch still has to see both gifts
    // and the last one none, so they must take effect in the order given.
    Step();
    EXPECT_EQ(fetched, (std::vector<std::vector<GiftsModel>>{sent, {}}));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 1);
}

} // namespace
} // namespace vantor
