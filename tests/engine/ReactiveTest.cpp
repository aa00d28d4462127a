/*
 * Pins down the order and number of calls that properties, events, streams and collections make to
 * their handlers, above all when a handler changes the source while it is being notified. Handlers
 * append to one shared list, and each test compares that list with the exact sequence expected.
 * Subscriptions are tied to an owner, whose end must silence them.
 */
#include "engine/reactive/Collection.h"
#include "engine/reactive/Stream.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct ReactiveTest : SceneTest {
    Property<int> number = 1;
    std::vector<int> heard;
    // Declared last and so destroyed first, before the property and the list that the handlers
    // use.
    Owner owner;

    auto Note()
    {
        return [this](int value) { heard.push_back(value); };
    }
};

TEST_F(ReactiveTest, APropertyGivesItsValueAndThenOnlyChangesUnlessForced)
{
    // Watching a property calls the handler at once with the current value, which is the first 1
    // heard. Setting 1 again is no change, and the forced 2 is heard although it equals the value
    // before it.
    owner.Watch(number, Note());
    number.Set(1);
    number += 1;
    number.SetAndForceNotify(2);
    owner.EndSubscriptions();
    number.Set(3);
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST_F(ReactiveTest, NobodyEndsOnAValueThatAnEarlierSubscriberHasReplaced)
{
    // Set(9) reaches this handler first, and it sets 5 while the 9 is still being delivered. The
    // inner round brings 5 to both handlers and stops there, as min(5, 5) changes nothing. The
    // outer round must then drop its stale 9, so Note hears 5 once and last.
    owner.Watch(number, [this](int value) { number.Set(std::min(value, 5)); });
    owner.Watch(number, Note());
    number.Set(9);
    EXPECT_THAT(heard, ElementsAre(1, 5));
}

TEST_F(ReactiveTest, AHandlerMayThrowUnsubscribeOthersOrDestroyTheSource)
{
    auto event = std::make_unique<Event<int>>();
    Subscription third;
    owner.Watch(*event, [] { throw std::runtime_error("first"); });
    owner.Watch(*event, [&] { third.End(); });
    // Subscribed after the handler that ends it, so it is still waiting in the same round when it
    // is cancelled and must be skipped.
    third = event->Subscribe(Note());
    owner.Watch(*event, [this](int value) { heard.push_back(-value); });
    // Destroys the event in the middle of its own Raise. The loop may not touch the event
    // afterwards, and the handler subscribed next is not called.
    owner.Watch(*event, [&] { event.reset(); });
    owner.Watch(*event, Note());

    event->Raise(7);
    EXPECT_THAT(heard, ElementsAre(-7));
    EXPECT_TRUE(TakeError("first"));
}

TEST_F(ReactiveTest, AnOwnerThatEndsInItsFirstCallKeepsNothing)
{
    owner.Watch(number, [this](int value) {
        heard.push_back(value);
        // Runs inside Watch, before Watch has returned, so the subscription being made must be
        // dropped too and not stored after the owner has ended.
        owner.EndSubscriptions();
    });
    number.Set(2);
    EXPECT_THAT(heard, ElementsAre(1));

    // The temporary owner is gone at the end of this statement, and the guarded function then does
    // nothing instead of calling through.
    std::function<void(int)> guarded = std::make_unique<Owner>()->Guard(Note());
    guarded(3);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(ReactiveTest, StreamsFilterMapPairAndCombine)
{
    Property<bool> negative;
    std::vector<std::pair<int, int>> pairs;
    const auto odd = Observe(number).Where([](int n) { return n % 2; }).Select([](int n) { return n * 10; });
    owner.Watch(odd.Pairwise(), [&](const auto& pair) { pairs.push_back(pair); });
    owner.Watch(CombineLatest([](int n, bool minus) { return minus ? -n : n; }, odd, negative), Note());
    owner.Watch(FirstTrue(negative), [this] { heard.push_back(0); });

    number.Set(2);
    number.Set(3);
    for (const bool value : {true, false, true})
        negative.Set(value);
    // The first odd value has no predecessor and makes no pair, and 2 is filtered out, so 10 is
    // paired with 30.
    EXPECT_THAT(pairs, ElementsAre(Pair(10, 30)));
    // Combining starts with 10 because both sources already hold a value. Turning negative gives
    // -30 and then the single 0 of FirstTrue, in order of subscription; the second true gives -30
    // alone.
    EXPECT_THAT(heard, ElementsAre(10, 30, -30, 0, 30, -30));
}

TEST_F(ReactiveTest, ACollectionTellsOfItsCountOnlyWhenThatChanges)
{
    Collection<int> list;
    owner.Watch(list.CountChanged, Note());
    list.Add(4);
    list.Remove(5);
    list.Remove(4);
    list.Clear();
    // Watching does not report the initial count of 0. Removing the absent 5 and clearing the
    // empty list leave the count alone and stay silent.
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

} // namespace
} // namespace vantor
