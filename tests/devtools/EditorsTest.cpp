/*
 * Works the configuration editors as a user would, on both cloud backends. SetUp stores a private
 * copy of the definition and loads the editor scene; the tests then find rows by the text in them,
 * click buttons through Press and compare the outcome with the cloud tables or the chosen
 * definition. Answers arrive while frames are stepped, so the number of frames after a click
 * decides whether a test sees a finished editor or one still waiting. The last test needs no scene
 * and checks the text rules of the input fields.
 */
#include "devtools/editors/definitions/ConfigTools.h"
#include "devtools/editors/frame/ParentEditorBase.h"
#include "engine/input/Input.h"
#include "engine/serial/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/TextField.h"
#include "model/cloud/GiftsModel.h"
#include "support/CloudTest.h"

namespace vantor {
namespace {

class EditorsTest : public CloudTest {
protected:
    // Members of this class are destroyed before those of the base, so the scene is let go here,
    // while input still exists.
    ~EditorsTest() override { scene.reset(); }

    /// Opens the editors on a copy of the shipped definition that no other test uses.
    void SetUp() override
    {
        CloudTest::SetUp();
        // A skip in the base only leaves the base's SetUp, so this one has to stop by itself.
        if (IsSkipped())
            return;
        auto config = FromJson<ConfigData>(Resources::ReadJson("config.json"));
        config.ID = id;
        definition = ToJson(config);
        tables->Put(configs, definition);
        scene->Load("Scenes/Editor");
        Step(3);
        EXPECT_TRUE(TakeError("Loaded all configs"));
    }

    // Gives the parent of the first text field that holds exactly this text. It throws when there
    // is none, which the tests also use to check that a row is present or gone.
    Node& RowWith(const std::string& text)
    {
        for (TextField* field : scene->Root().GetAllInChildren<TextField>())
            if (field->text.Value() == text)
                return *field->GetNode().Parent();
        throw std::runtime_error("no row has " + text);
    }

    // Calls the button's click handler directly, without asking whether the pointer could reach
    // it. With 0 frames nothing advances, so an answer to the click is still pending on return.
    void Press(const Node& scope, std::string_view button, int frames = 4)
    {
        scope.At(button).Require<Button>().OnPointerClick({});
        Step(frames);
    }

    // The editor opened last. Look it up again after each click that opens or closes one, as a
    // kept reference would still mean the earlier editor.
    Node& Open() { return *scene->Root().At("Editors").Children().back(); }

    /// The shared cloud may hold the gifts of other tests, whatever their tables, and so may a definition without any.
    void ForgetMissingLootTables()
    {
        std::erase_if(errors, [](const std::string& error) { return error.starts_with("Loot table for a gift"); });
    }

    // The process number keeps simultaneous runs on a shared cloud apart: process 4711 works on
    // Edited4711. Tests within one process share the name, so each deletes its row at the end.
    const std::string id = fmt::format("Edited{}", getpid());
    const CloudTable& configs = CloudTable::Named(ConfigData::TableName);
    Json definition;
    Input input;
};

ON_BOTH_BACKENDS(EditorsTest);

TEST_P(EditorsTest, UploadingWithoutAnEditChangesNothing)
{
    // Sends an editor's data through every way out and back: export and import where it has an
    // active Csv part, then upload. The Confirm button is sought from the root, as it is not part
    // of the editor.
    const auto uploadAndLeave = [this] {
        EXPECT_TRUE(Open().Require<ParentEditor>().CanUpload()) << Open().name;
        if (Open().At("Csv").IsActive()) {
            for (const char* transfer : {"Export", "Import"}) {
                Press(Open(), transfer);
                Press(scene->Root(), "Confirm");
            }
        }
        Press(Open(), "Upload");
        Press(Open(), "Back");
    };
    for (const char* editor : {"Buildings", "Daily", "Plots"}) {
        Press(RowWith(id), editor);
        uploadAndLeave();
    }
    Press(RowWith(id), "Loot");
    for (const char* editor : {"Edit", "LootItems"}) {
        Press(Open(), editor);
        uploadAndLeave();
    }
    // Both inner editors are closed by now, so this uploads the Loot editor itself.
    uploadAndLeave();

    // Without its row in the cloud, the Get below can only find what Save has written, not what
    // SetUp stored.
    tables->Delete(configs, {id});
    Press(RowWith(id), "Save");
    EXPECT_TRUE(Logged("Imported 24 rows"));
    const Json stored = tables->Get(configs, {id}).value();
    // Field by field, as a save leaves out those that are null.
    for (const auto& [name, value] : definition.Members())
        EXPECT_TRUE(stored[name] == value) << name << ": " << stored[name].Dump() << "\nwas: " << value.Dump();
    tables->Delete(configs, {id});
}

TEST_P(EditorsTest, AnUploadDoesNotBringBackAClaimedGift)
{
    const CloudTable& gifts = CloudTable::Named(GiftsModel::TableName);
    const std::string player = id + "-player";
    tables->Put(gifts, ToJson(GiftsModel{player, "1", EGiftType::EventGift, "Gift_Compensation"}));
    Press(RowWith(id), "Gifts", 6);
    // Stands for the player claiming the gift while the editor still lists it.
    tables->Delete(gifts, {player, "1"});
    ForgetMissingLootTables();

    Open().Require<ParentEditor>().Commit();
    Step(3);
    // The row stays on screen although the commit must not write the gift again.
    EXPECT_NO_THROW(RowWith(player));
    EXPECT_TRUE(tables->Query(gifts, player).empty());
    tables->Delete(configs, {id});
}

TEST_P(EditorsTest, AnswersThatComeLateOpenNothingTwice)
{
    // One ParentEditor is found even when no editor is open, so it is taken off the count.
    const auto opened = [this] { return scene->Root().At("Editors").GetAllInChildren<ParentEditor>().size() - 1; };
    // Two clicks while the definition loads.
    Press(RowWith(id), "Plots", 0);
    Press(RowWith(id), "Buildings");
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(Open().At("Category").IsActive()) << "The plots are open.";
    Press(Open(), "Back");

    // Gone before its list came.
    const CloudTable& gifts = CloudTable::Named(GiftsModel::TableName);
    const GiftsModel gift{id + "-player", "1", EGiftType::EventGift, "Gift_Compensation"};
    tables->Put(gifts, ToJson(gift));
    // One frame opens the editor but is too short for its list; the six frames after Back let the
    // late answer arrive with the editor already closed.
    Press(RowWith(id), "Gifts", 1);
    EXPECT_EQ(opened(), 1);
    Press(Open(), "Back", 6);
    ForgetMissingLootTables();
    EXPECT_EQ(opened(), 0);
    EXPECT_THROW(RowWith(gift.UserID), std::runtime_error);
    EXPECT_TRUE(scene->Root().At("Definitions").IsActive());
    tables->Delete(gifts, {gift.UserID, gift.TransactionID});
    tables->Delete(configs, {id});
}

TEST_P(EditorsTest, AGiftNeedsALootTable)
{
    // Opening an editor sets the chosen definition, which must exist before its loot tables can be
    // cleared in memory.
    Press(RowWith(id), "Plots", 6);
    ConfigTools::Instance().ChoosenConfig->lootTableParameters.LootTables.clear();
    Press(Open(), "Back");
    Press(RowWith(id), "Gifts", 6);
    Press(Open(), "Create");
    ForgetMissingLootTables();
    // A new row shows the null text until it is filled in, and is found by its new user
    // afterwards.
    RowWith(NullText).At("UserID").Require<TextField>().text.Set(id + "-player");
    EXPECT_FALSE(RowWith(id + "-player").At("Apply").Require<Button>().IsInteractable());
    tables->Delete(configs, {id});
}

TEST_P(EditorsTest, ALootItemsAmountsFollowItsKind)
{
    using enum ELootTableItemType;
    // The stored figures matter only for valid cases. SC reads 0,5 as 0.5 and refuses a Max of 0.2
    // below a Min of 0.5, or a Min of 0. HC refuses 2.5 and stores 1 as Max although the field
    // says 0. None stores 1 and 1 for empty fields. Weights of 0 and 1.01 are refused.
    const struct {
        ELootTableItemType kind;
        const char *min, *max, *weight;
        bool valid;
        float storedMin = 0, storedMax = 0, storedWeight = 0;
    } cases[] = {
        {SC, "0,5", "2", "0.25", true, 0.5f, 2, 0.25f},
        {SC, "0.5", "0.2", "1", false},
        {SC, "0", "1", "1", false},
        {HC, "3", "0", "1", true, 3, 1, 1},
        {HC, "2.5", "0", "1", false},
        {XP, "5", "", "0", false},
        {XP, "5", "", "1.01", false},
        {None, "", "", "0.5", true, 1, 1, 0.5f},
    };
    Press(RowWith(id), "Loot", 6);
    Press(Open(), "LootItems");
    // The same row and item serve all cases, so every field is set anew each time.
    Node& row = *Open().At("Items").Children().front();
    const SingleLootTableItemData& item = ChoosenConfig().lootTableParameters.LootTablesItems.front();
    for (const auto& [kind, min, max, weight, valid, storedMin, storedMax, storedWeight] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {} {}", NameOf(kind), min, max, weight));
        row.At("Type").Require<Dropdown>().selected.Set(static_cast<int>(kind));
        row.At("Min").Require<TextField>().text.Set(min);
        row.At("Max").Require<TextField>().text.Set(max);
        row.At("DefaultWeight").Require<TextField>().text.Set(weight);
        ASSERT_EQ(row.At("Apply").Require<Button>().IsInteractable(), valid);
        if (!valid)
            continue;
        Press(row, "Apply");
        EXPECT_EQ(item.Type, kind);
        EXPECT_EQ(item.Min, storedMin);
        EXPECT_EQ(item.Max, storedMax);
        EXPECT_EQ(item.DefaultWeight, storedWeight);
        EXPECT_EQ(item.BuildingName, NullText);
    }
    tables->Delete(configs, {id});
}

TEST(ValidateTest, EachRuleJudgesTheWholeText)
{
    // The invalid texts often contain a valid piece, such as "a b", and so fail only if the whole
    // text is judged. 2147483647 is the largest 32-bit int, and one more must be refused rather
    // than wrap around.
    const struct {
        bool (*rule)(std::string_view);
        std::vector<std::string> valid;
        std::vector<std::string> invalid;
    } cases[] = {
        {Validate::ID, {"a1_", "Ab_9"}, {"null", "_a", "1a", "a-b", ""}},
        {Validate::Name, {"null"}, {"_a"}},
        {Validate::UserID, {"ab-12:cd3"}, {"null", "a_b", "a b", ""}},
        {Validate::BigNumber, {"12,3 K"}, {"1.5", ""}},
        {Validate::PositiveInt, {"2147483647"}, {"0", "1 K", "2147483648"}},
        {Validate::FloatArray, {"1|2"}, {"1||2", ""}},
    };
    for (const auto& [rule, valid, invalid] : cases) {
        for (const std::string& text : valid)
            EXPECT_TRUE(rule(text)) << text;
        for (const std::string& text : invalid)
            EXPECT_FALSE(rule(text)) << text;
    }
}

} // namespace
} // namespace vantor
