/*
 * Checks how the parameters of a remote message decide which free reward is granted. A small popup
 * type feeds each parameter set into the claim of its base class, and the test compares the
 * player's gems before and after. Parameters that cannot be used must be reported and grant
 * nothing.
 */
#include "model/ModelManager.h"
#include "services/messages/DeltaBasePopup.h"
#include "services/messages/RemoteMessage.h"
#include "support/GameTest.h"

namespace vantor {
namespace {

struct FreeRewardMessage final : DeltaBasePopup {
    FreeRewardMessage() : DeltaBasePopup(DecisionPoint::welcome_screen) {}

    // Replaces the message on each call, with an empty image, so one popup can serve all cases.
    void Claim(const Json& parameters)
    {
        imageMessage = std::make_shared<RemoteMessage>(ImageMessage{Json::Object(), parameters});
        ClaimFreeItems();
    }
};

class RemoteMessagesTest : public GameTest {};

// "Level_Up_3" holds ten gems only; "Gift_Compensation" twenty-five gems and a case.
TEST_F(RemoteMessagesTest, AFreeRewardIsGrantedAsItsParametersSay)
{
    // Three tries at ten gems give 30. A number of tries that is no number grants nothing but is
    // not refused, whereas a missing one is, like a missing table name or a flag given as text.
    const struct {
        const char* parameters;
        int gems;
        bool refused;
    } cases[] = {
        {R"({"lootTableName": "Gift_Compensation", "lootTableGiveOneOfEach": true})", 25, false},
        {R"({"lootTableName": "Level_Up_3", "lootTableGiveOneOfEach": false, "lootTableTriesNumber": "3"})", 30, false},
        {R"({"lootTableName": "Level_Up_3", "lootTableGiveOneOfEach": false, "lootTableTriesNumber": "abc"})", 0,
         false},
        {R"({"lootTableName": "Level_Up_3", "lootTableGiveOneOfEach": false})", 0, true},
        {R"({"lootTableName": "Level_Up_3", "lootTableGiveOneOfEach": "yes", "lootTableTriesNumber": "3"})", 0, true},
        {R"({"lootTableGiveOneOfEach": true})", 0, true},
    };
    auto& message = scene->Root().AddChild("Message").Add<FreeRewardMessage>();
    for (const auto& [parameters, gems, refused] : cases) {
        // The player is shared by the cases and gems add up, so only the difference counts.
        const int before = CurrentModel().HardCurrency.Value();
        message.Claim(Json::Parse(parameters));
        EXPECT_EQ(CurrentModel().HardCurrency.Value() - before, gems) << parameters;
        EXPECT_EQ(TakeError("Error reading parameters of delta image message for free loot"), refused) << parameters;
    }
}

} // namespace
} // namespace vantor
