/*
 * Checks the cloud tables, the identity service and the journal of local service calls. The table
 * tests run on both backends, so they state what the two have in common; the others each address
 * one implementation. Network answers come from a loopback server, whose page a test can replace
 * between requests. Journal entries are written in the background, so those tests wait for the
 * workers before they read the file.
 */
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Worker.h"
#include "platform/identity/CognitoIdentity.h"
#include "platform/services/LocalService.h"
#include "support/CloudTest.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::HasSubstr;
using CloudTablesTest = CloudTest;
ON_BOTH_BACKENDS(CloudTablesTest);

TEST_P(CloudTablesTest, AnItemComesBackAsItWasPut)
{
    const CloudTable& table = CloudTable::Named("FacebookGifts");
    // The quote and the SQL text show that a key is handled as data. The random part keeps items
    // of other runs from being found by the first Get.
    const std::string id = "'; DROP TABLE items; -- " + Random::NewGuid();
    // The long number lies beyond 2^53, so it would lose digits if it went through a double.
    Json item = Json::Parse(R"({"empty": "", "text": "\"Ünï\" 星", "long": 3155378975999999999, "real": 1e-7,
                                "nested": {"list": [1, [], {}, null, false]}})");
    item.Set("ID", id);
    EXPECT_FALSE(tables->Get(table, {id}));
    tables->Put(table, item);
    tables->Seed(table, Json::Object({{"ID", id}}));
    EXPECT_EQ(tables->Get(table, {id}), item) << "a seed leaves a written item alone";
    tables->Delete(table, {id});
    EXPECT_FALSE(tables->Get(table, {id}));
    EXPECT_THROW(tables->Put(table, Json::Object({{"text", "no key"}})), CloudError);
}

TEST_P(CloudTablesTest, QueriesAndScansReadEveryPage)
{
    const CloudTable& table = CloudTable::Named("SupportGifts");
    // Five items of 300,000 characters make about 1.5 MB. DynamoDB returns at most 1 MB per page,
    // so one request cannot fetch them all.
    const std::string user = Random::NewGuid(), bulk(300'000, 'x');
    for (const char* transaction : {"3", "1", "2", "6", "5", "4"})
        tables->Put(table, Json::Object({{"UserID", user}, {"TransactionID", transaction}, {"Bulk", bulk}}));
    // This key begins with the same text as the user's, and the query must not return it.
    tables->Put(table, Json::Object({{"UserID", user + "2"}, {"TransactionID", "1"}}));
    tables->Delete(table, {user, "2"});

    std::string order;
    for (const Json& item : tables->Query(table, user))
        order += item["TransactionID"].AsText();
    // The items were put in mixed order but come back sorted by their second key, without the
    // deleted 2.
    EXPECT_EQ(order, "13456");
    // The scan covers the whole table and returns just the requested attribute, so the user's
    // items are counted among whatever else is there.
    EXPECT_EQ(std::ranges::count(tables->Scan(table, {"UserID"}), Json::Object({{"UserID", user}})), 5);
}

using CloudServicesTest = SceneTest;

TEST_F(CloudServicesTest, AnEmbeddedSeedFollowsUpdatesUntilItIsEdited)
{
    EmbeddedTables tables(DataFolder::PathOf("cloud.db"));
    const CloudTable& table = CloudTable::Named("ConfigData");
    const auto version = [](int number) { return Json::Object({{"ID", "Production"}, {"version", number}}); };
    // A seed replaces an earlier seed, so 2 follows 1. Once Put has stored 7, the seed with 3
    // changes nothing.
    tables.Seed(table, version(1));
    tables.Seed(table, version(2));
    EXPECT_EQ(tables.Get(table, {"Production"}), version(2));
    tables.Put(table, version(7));
    tables.Seed(table, version(3));
    EXPECT_EQ(tables.Get(table, {"Production"}), version(7));
}

TEST_F(CloudServicesTest, APageThatIsNoAnswerIsNotAMissingRecord)
{
    LoopbackServer server;
    server.Serve("/", "<html>Welcome to our hotel</html>");
    DynamoTables tables({.region = "us-east-2", .endpoint = server.url, .AccessKey = "a", .SecretAccessKey = "b"});
    // An empty result would mean that no record exists, so an answer that cannot be read has to
    // throw instead.
    EXPECT_THROW(tables.Get(CloudTable::Named("Saves"), {"someone"}), CloudError);
}

TEST_F(CloudServicesTest, CognitoGivesAnIdThatIsKeptAndMayChangeWithALogin)
{
    LoopbackServer server;
    CognitoIdentity identity("pool", server.url);
    std::string story;
    // Changes and answers go into one string, which also fixes their order: "one>two" is noted
    // before the answer "two". The first identity is not announced as a change.
    identity.Watch(identity.IdentityChanged, [&](const auto& from, const auto& to) { story += from + ">" + to + " "; });
    const auto ask = [&](void (CloudIdentity::*request)(CloudIdentity::Answer)) {
        (identity.*request)([&](const CloudError* error) { story += error ? "error " : identity.Id() + " "; });
        Step(10);
    };
    // Nothing is served yet, so the first request ends in an error.
    ask(&CloudIdentity::GetIdentityId);
    server.Serve("/", R"({"IdentityId": "one"})");
    ask(&CloudIdentity::GetIdentityId);
    EXPECT_THAT(server.LastRequest(), AllOf(HasSubstr("Service.GetId"), HasSubstr(R"({"IdentityPoolId":"pool"})")));

    server.Serve("/", R"({"IdentityId": "two"})");
    identity.Logins["provider"] = "token";
    ask(&CloudIdentity::GetCredentials);
    EXPECT_THAT(server.LastRequest(), HasSubstr(R"({"IdentityId":"one","Logins":{"provider":"token"}})"));
    EXPECT_EQ(story, "error one one>two two ");
    // A new object for the same pool already knows the last identity without a request.
    EXPECT_EQ(CognitoIdentity("pool", server.url).Id(), "two");
}

TEST_F(CloudServicesTest, TheJournalKeepsEveryCallInItsOrder)
{
    const LocalService service("counting");
    for (int call = 0; call < 50; ++call)
        service.Note("Count", Json::Object({{"call", call}}));
    Worker::WaitForAll(std::chrono::seconds(10));
    const std::vector<std::string> lines = Split(DataFolder::Read("services.jsonl").value_or(""), '\n');
    // Each entry ends with a line break, so splitting 50 entries leaves an empty 51st part.
    ASSERT_EQ(lines.size(), 51);
    for (int call = 0; call < 50; ++call) {
        const Json entry = Json::Parse(lines[call]);
        EXPECT_EQ(entry["service"], "counting");
        EXPECT_EQ(entry["details"]["call"], call);
        EXPECT_EQ(entry["time"], DeviceClock::Now().ToString());
    }
}

TEST_F(CloudServicesTest, TheJournalStaysSmall)
{
    const LocalService service("chatty");
    // These calls carry 3 MB in all, while both files together must stay below 1.1 MB, so older
    // entries have to be dropped.
    for (int call = 0; call < 300; ++call)
        service.Note("Say", std::string(10'000, 'x'));
    Worker::WaitForAll(std::chrono::seconds(10));
    EXPECT_LT(DataFolder::Read("services.jsonl")->size() + DataFolder::Read("services.old.jsonl")->size(), 1'100'000);
}

} // namespace
} // namespace vantor
