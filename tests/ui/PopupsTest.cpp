/*
 * Checks how popups are registered, closed and queued. TestPopup and TestMessage have switches for
 * when they may close or are ready, and Note makes callbacks that record the order in which
 * requests run. Ui holds the state of open popups and Hub takes the requests; queued work moves on
 * with Step, so a test queues something, steps some frames and compares the notes.
 */
#include "core/definition/ConfigData.h"
#include "core/definition/IConfig.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "ui/BasePopupPresenter.h"
#include "ui/InterfaceTest.h"
#include "ui/system/OptionsPopupPresenter.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using enum EPopupsType;

struct TestPopup final : BasePopupPresenter {
    using BasePopupPresenter::Open;

    EPopupsType MyType() const override { return type; }

    void OnHide() override
    {
        // Closing is up to mayClose, so a test can let a popup refuse, throw or hide others from
        // within its own hiding.
        if (mayClose())
            Close();
    }

    EPopupsType type{};
    std::function<bool()> mayClose = [] { return true; };
};

struct TestMessage final : IImageMessage {
    bool IsReady() const override { return ready; }
    void Show() override { shown = true; }

    bool ready = false;
    bool shown = false;
};

class PopupsTest : public InterfaceTest {
protected:
    Ref<TestPopup> Open(EPopupsType type)
    {
        // The node starts inactive, and the type is set before Open runs.
        auto& popup = Build(R"({"active": false})").Add<TestPopup>();
        popup.type = type;
        popup.Open();
        return popup;
    }

    std::function<void()> Note(std::string what)
    {
        return [this, what] { notes.push_back(what); };
    }

    void PressBack()
    {
        input.ReportKey(EKey::Escape);
        input.Dispatch();
        Step();
        input.Dispatch();
    }

    Input input;
    std::vector<std::string> notes;
};

TEST_F(PopupsTest, APopupClosesTheOthersUnlessItOffersGems)
{
    Open(Shop);
    const auto gems = Open(NeedMoreHC);
    Step();
    EXPECT_THAT(Ui().RegistredPopups(), ElementsAre(Shop, NeedMoreHC));
    EXPECT_TRUE(Camera::Instance().Shows(ECameraLayer::Popup));
    EXPECT_FALSE(Camera::Instance().Shows(ECameraLayer::Buildings));

    gems->HidePopup();
    // Shop is still open, yet the flag drops until the next frame.
    EXPECT_FALSE(Ui().IsActiveAnyPopup.Value());
    Step();
    EXPECT_TRUE(Ui().IsActiveAnyPopup.Value());

    Open(InfoPopup);
    Step();
    EXPECT_THAT(Ui().RegistredPopups(), ElementsAre(InfoPopup));
}

TEST_F(PopupsTest, ASecondPopupOfATypeTakesOverTheSlot)
{
    Open(LevelupPopup);
    const auto second = Open(LevelupPopup);
    Step();
    EXPECT_EQ(Ui().GetPopup(LevelupPopup), second.Get());
    EXPECT_EQ(Ui().ActivePopupsCount.Value(), 1);
    EXPECT_TRUE(Ui().IsActiveAnyPopup.Value());
}

TEST_F(PopupsTest, APopupClosesOnceAndARefusalOrAFaultDoesNotCount)
{
    int asked = 0;
    Open(Shop)->mayClose = []() -> bool { throw std::runtime_error("stuck"); };
    // The popup calls HideAllPopups while it is being hidden itself and must not be asked again by
    // that call. It refuses in the first round, closes in the second and is not asked in the last
    // two, so asked ends at 2.
    Open(NeedMoreHC)->mayClose = [&] {
        Ui().HideAllPopups();
        return ++asked > 1;
    };
    for (int i = 0; i < 4; ++i)
        Ui().HideAllPopups();
    Step();
    EXPECT_EQ(asked, 2);
    EXPECT_THAT(Ui().RegistredPopups(), ElementsAre(Shop));
}

TEST_F(PopupsTest, ACopyThatRefusesToOpenIsDestroyed)
{
    Open(Shop);
    Hub().Open<OptionsPopupPresenter>(std::nullopt);
    Step(2);
    // Shop was built outside this parent, so only the refused copy could be found here.
    EXPECT_TRUE(Hub().ParentForPopups().Children().empty());
    EXPECT_THAT(Ui().RegistredPopups(), ElementsAre(Shop));
}

TEST_F(PopupsTest, AFailedLoadLetsTheQueueGoOn)
{
    CurrentConfig().Data().resourcesToReplace.push_back({ETypeOfResource::Popup, "12", "", "Prefabs/Nowhere"});
    Hub().OpenAlone<OptionsPopupPresenter>(std::nullopt);
    // The flag is already set while the popup loads; the failed load must not hold up the request
    // queued next.
    EXPECT_TRUE(Ui().IsActiveAnyPopup.Value());
    Hub().Enqueue({InfoPopup}, Note("next"));
    Step(3);
    EXPECT_TRUE(TakeError("Nowhere"));
    EXPECT_THAT(notes, ElementsAre("next"));
}

TEST_F(PopupsTest, OneItemAFrameCelebrationsFirstAndMessagesLast)
{
    const auto late = std::make_shared<TestMessage>();
    const auto behind = std::make_shared<TestMessage>();
    behind->ready = true;
    Hub().AddDeltaImagePopupToQueue(late);
    Hub().AddDeltaImagePopupToQueue(behind);
    Hub().Enqueue({InfoPopup}, Note("popup"));
    // The second 3 is dropped as a repeat, while -1 may come twice.
    for (const int templateID : {3, 3, -1, -1})
        Hub().AddAnimationToQueue(Note(std::to_string(templateID)), templateID, 2);

    Step();
    EXPECT_THAT(notes, ElementsAre("3"));
    Step(9);
    EXPECT_THAT(notes, ElementsAre("3", "-1", "-1", "popup"));
    // A message that is ready still waits behind an earlier one that is not.
    EXPECT_FALSE(behind->shown);
    late->ready = true;
    Step(2);
    EXPECT_TRUE(late->shown && behind->shown);
}

TEST_F(PopupsTest, OnlyCelebrationsAndOneRequestPassAnOpenPopup)
{
    Open(OptionsPopup);
    Hub().Enqueue({InfoPopup}, Note("first"));
    Hub().AddAnimationToQueue(Note("celebration"), 1, 1);
    Step(4);
    EXPECT_THAT(notes, ElementsAre("celebration"));

    Ui().IsActiveFullscreenAnimation.Set(true);
    // This lets one request pass the open popup, but the queue keeps its order: first goes ahead,
    // and shop is left waiting.
    Hub().EnqueueOverPopups({Shop}, Note("shop"));
    Step(4);
    EXPECT_EQ(notes.size(), 1u);
    Ui().IsActiveFullscreenAnimation.Set(false);
    Step(4);
    EXPECT_THAT(notes, ElementsAre("celebration", "first"));

    Ui().IsMapTransitionActive.Set(true);
    Step();
    Ui().IsMapTransitionActive.Set(false);
    Ui().HideAllPopups();
    Step(4);
    EXPECT_EQ(notes.size(), 2u) << "a change of city drops what waits";
}

TEST_F(PopupsTest, ARequestIsMadeOnceWhileItWaitsLoadsOrShows)
{
    // The type and the text together identify a request, so the second 5 is dropped and 6 is kept.
    for (const int level : {5, 5, 6})
        Hub().Enqueue({LevelupPopup, std::to_string(level)}, Note(std::to_string(level)));
    Step(4);
    EXPECT_THAT(notes, ElementsAre("5", "6"));

    const auto askForNews = [] { Hub().Enqueue({InfoPopup}, [] { Hub().ShowInfoPopup("News", "Darling!", "OK"); }); };
    for (int frame = 0; frame < 4; ++frame) {
        askForNews();
        Step();
    }
    ASSERT_TRUE(Ui().IsRegistered(InfoPopup));
    // Asked for while the popup shows, the request is dropped rather than queued, so nothing
    // reopens after the hiding.
    askForNews();
    Ui().HideAllPopups();
    Step(4);
    EXPECT_FALSE(Ui().IsRegistered(InfoPopup)) << "closed, it stays closed";
    askForNews();
    Step(4);
    EXPECT_TRUE(Ui().IsRegistered(InfoPopup)) << "and opens again when asked for later";
}

TEST_F(PopupsTest, TheBackKeyLeavesAPartyAndTheMovesSummaryAlone)
{
    Ui().CourtainIsShow.Set(false);
    MapModel::Instance().ChangeToPartyMode();
    PressBack();
    Step(2);
    EXPECT_FALSE(Ui().IsActiveAnyPopup.Value());

    const auto summary = Open(ResetMapSummaryPopup);
    Hub().AddAnimationToQueue(Note("celebration"), 1, 1);
    PressBack();
    EXPECT_TRUE(summary);
    // A celebration passes an open options popup, but not this summary.
    EXPECT_TRUE(notes.empty());
}

TEST_F(PopupsTest, WhatWaitsBehindTheWelcomeComesInTheDefinedOrder)
{
    Owner listener;
    listener.Watch(Ui().SpecialOfferReleased, Note("offer"));
    listener.Watch(Ui().RemoteMessagesReleased, Note("messages"));
    listener.Watch(Ui().GiftsReleased, Note("gifts"));

    for (const bool offerFirst : {true, false}) {
        notes.clear();
        CurrentConfig().Data().specialoffersParameters.DisplayBeforeDeltaPopups = offerFirst;
        Ui().RemoteMessagesWaiting = true;
        Ui().SetPopupsOrder();
        Wait(5);
        // The sequence halts at the messages while they are marked as waiting; what follows them
        // comes once the mark is cleared.
        EXPECT_EQ(notes.back(), "messages");
        Ui().RemoteMessagesWaiting = false;
        Wait(2.5f);
        EXPECT_THAT(notes, ElementsAre(offerFirst ? "offer" : "messages", offerFirst ? "messages" : "offer", "gifts"));
    }
}

} // namespace
} // namespace vantor
