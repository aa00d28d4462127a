/*
 * Checks what the analytics manager sends and how a decision point ends. Events are read back from
 * the journal of local service calls, and the answers to decision points are prepared in the
 * settings. Service modes then simulate a failing and a stalled service.
 */
#include "services/analytics/DeltaDNAManager.h"

#include "engine/base/Worker.h"
#include "model/cloud/Connector.h"
#include "platform/services/LocalService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Settings.h"
#include "support/SceneTest.h"

namespace vantor {
namespace {

class DeltaDNAManagerTest : public SceneTest {
protected:
    DeltaDNAManagerTest() { Build(R"({"Connector": {}, "DeltaDNAManager": {}})"); }
};

TEST_F(DeltaDNAManagerTest, AnEventCarriesTheIdentityOnce)
{
    // The identity given by the caller is out of date and must be replaced by the current one, not
    // sent beside it.
    DeltaDNAManager::RecordEvent("vq_Test", {{"vq_CognitoID", "stale"}, {"vq_Amount", 3}});
    Worker::WaitForAll(std::chrono::seconds(10));
    const Json entry = Json::Parse(*DataFolder::Read("services.jsonl"));
    EXPECT_EQ(entry["call"], "vq_Test");
    EXPECT_EQ(entry["details"], Json::Object({{"vq_CognitoID", Connector::CurrentID()}, {"vq_Amount", 3}}));
}

TEST_F(DeltaDNAManagerTest, ADecisionPointEndsOnceAndHasResourcesOnlyWithAnImage)
{
    const std::string answers = R"({"welcome_screen": {"image": {"url": "hello"}}})";
    Settings::Apply(Json::Object({{"analytics", Json::Object({{"engagements", answers}})}}));
    DeltaDNAManager::Instance().Init({}, false, {});
    Step(3);
    // Returns what happened in the order it happened, so a callback that ran twice would show. Old
    // messages are cleared first, and the wait is long enough for a stalled request to end in an
    // error.
    const auto report = [this](DecisionPoint point) {
        std::string story;
        messages.clear();
        DeltaDNAManager::Instance().ReportImageDecisionPoint(
            point, [&](const Json&) { story += "answer "; },
            [&](const ImageMessage& message) { story += message.image["url"].AsText(); });
        Wait(6);
        return story + (Logged("Engage reported an error: ") ? "error" : "");
    };
    EXPECT_EQ(report(DecisionPoint::welcome_screen), "answer hello");
    // No answer is prepared for this point, so the answer callback runs but there is no image to
    // report.
    EXPECT_EQ(report(DecisionPoint::timed_offer), "answer ");
    for (const EServiceMode mode : {EServiceMode::Fail, EServiceMode::Stall}) {
        LocalService::SetMode("engage", mode);
        EXPECT_EQ(report(DecisionPoint::welcome_screen), "error");
    }
}

} // namespace
} // namespace vantor
