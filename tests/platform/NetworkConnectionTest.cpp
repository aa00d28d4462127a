/*
 * Checks that a connection counts only when the test page has the expected marker near its start.
 */
#include "platform/http/NetworkConnection.h"

#include "platform/storage/Settings.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"

namespace vantor {
namespace {

using NetworkConnectionTest = SceneTest;

TEST_F(NetworkConnectionTest, OnlyAPageThatBeginsWithTheMarkerCounts)
{
    LoopbackServer server;
    // After 74 spaces the six letters end at character 80 and count. One space more moves the last
    // letter to 81, and the page is refused.
    server.Serve("/early", std::string(74, ' ') + "marker");
    server.Serve("/late", std::string(75, ' ') + "marker");
    for (const auto& [page, connected] : {std::pair("/early", true), {"/late", false}, {"/missing", false}}) {
        const Json test = Json::Object({{"page", server.url + page}, {"marker", "marker"}});
        Settings::Apply(Json::Object({{"connectionTest", test}}));
        EXPECT_EQ(NetworkConnection::CheckConnection(), connected) << page;
    }
}

} // namespace
} // namespace vantor
