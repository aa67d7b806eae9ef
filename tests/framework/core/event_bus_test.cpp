/*
 * Registers listeners on an event bus, raises events and compares the calls, in order, with an
 * expected list. Both recording listeners write to one log, as "A" or "B", with a carried value in
 * brackets, as in "B(3)". Several tests change the bus or raise further events from inside a
 * listener, so the order of entries shows how a running delivery reacts.
 */
#include "framework/core/event_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/typed_events.h"
#include "support/call_log.h"

using Tavix::Essence::EventBus;
using Tavix::Essence::TavixEvent;
using Tavix::Signals::Callback;
using TestSupport::CallLog;
using TestSupport::RecordingListener;
using Calls = std::vector<std::string>;

namespace {

// Loaded and Cleared have the same type, so the bus has to tell them apart by the event object and
// not by its type.
struct Events {
    inline static const TavixEvent<> Loaded;
    inline static const TavixEvent<> Cleared;
    inline static const Game::Constants::IntEvent Score;
    inline static const Game::Constants::ActionEvent SaveDialog;
};

// The log is declared before the listeners because both receive it when they are constructed.
class EventBusTest : public ::testing::Test {
protected:
    EventBus bus;
    CallLog log;
    RecordingListener a{log, "A"};
    RecordingListener b{log, "B"};
};

} // namespace

TEST_F(EventBusTest, DeliversEachEventToItsOwnListenersOnly) {
    bus.AddListener(Events::Loaded, a.Callback());
    bus.AddListener(Events::Score, b.ValueCallback<int>());
    bus.AddListener(Events::Loaded, b.Callback());
    // Repeats the first registration. The log shows A once and ahead of B, so the duplicate adds
    // no call and leaves the order alone.
    bus.AddListener(Events::Loaded, a.Callback());

    bus.ReceiveEvent(Events::Loaded);
    bus.ReceiveEvent(Events::Score, 3);
    bus.ReceiveEvent(Events::Cleared); // nobody listens
    EXPECT_EQ(log.calls, (Calls{"A", "B", "B(3)"}));
}

TEST_F(EventBusTest, RemovesOneListenerOrAllOfThem) {
    bus.AddListener(Events::Loaded, a.Callback());
    bus.AddListener(Events::Loaded, b.Callback());
    bus.AddListener(Events::Score, a.ValueCallback<int>());
    // This callback is obtained anew, so removal has to match callbacks by equality with the
    // registered one.
    bus.RemoveListener(Events::Loaded, a.Callback());
    bus.RemoveListener(Events::Cleared, a.Callback()); // no signal for it: ignored

    bus.ReceiveEvent(Events::Loaded);
    bus.ReceiveEvent(Events::Score, 1);
    EXPECT_EQ(log.calls, (Calls{"B", "A(1)"}));

    bus.RemoveAllEvents();
    bus.ReceiveEvent(Events::Loaded);
    bus.ReceiveEvent(Events::Score, 2);
    EXPECT_EQ(log.calls, (Calls{"B", "A(1)"})) << "no former listener is reached";

    // RemoveAllEvents empties the bus without closing it, and new listeners still work.
    bus.AddListener(Events::Loaded, a.Callback());
    bus.ReceiveEvent(Events::Loaded);
    EXPECT_EQ(log.calls, (Calls{"B", "A(1)", "A"}));
    EXPECT_TRUE(bus.HasListener(Events::Loaded, a.Callback()));
    EXPECT_FALSE(bus.HasListener(Events::Loaded, b.Callback()));
}

TEST_F(EventBusTest, RemovingAllEventsFromInsideADeliveryIsSafe) {
    // The owner of the bus disposes itself while handling the event.
    bus.AddListener(Events::Loaded, a.Callback());
    bus.AddListener(Events::Loaded, b.Callback());
    // Runs while A is handling Loaded, with B still waiting in the same delivery. The listener
    // added for Cleared must survive the clearing just before it.
    a.then = [this] {
        bus.RemoveAllEvents();
        bus.AddListener(Events::Cleared, b.Callback());
    };

    bus.ReceiveEvent(Events::Loaded);
    EXPECT_EQ(log.calls, (Calls{"A"})) << "B was removed before its turn";

    // Loaded has no listeners left, so the single new entry "B" comes from Cleared.
    bus.ReceiveEvent(Events::Loaded);
    bus.ReceiveEvent(Events::Cleared);
    EXPECT_EQ(log.calls, (Calls{"A", "B"}));
}

TEST_F(EventBusTest, ListenersMayRaiseFurtherEventsAndListenToNewOnes) {
    bus.AddListener(Events::Loaded, a.Callback());
    a.then = [this] {
        // Adds a listener for another event in the middle of a delivery. It must already be
        // reachable by the nested call on the next line.
        bus.AddListener(Events::Score, b.ValueCallback<int>());
        bus.ReceiveEvent(Events::Score, 5);
    };
    bus.AddListener(Events::Loaded, b.Callback());

    bus.ReceiveEvent(Events::Loaded);
    EXPECT_EQ(log.calls, (Calls{"A", "B(5)", "B"})) << "the inner event is delivered completely first";
}

TEST_F(EventBusTest, LambdaListenersAreRemovedByTheirCallback) {
    int calls = 0;
    // Lambdas cannot be compared with each other, so the returned callback is the handle needed to
    // remove this one.
    Callback<> token = bus.AddListener(Events::Loaded, [&calls] { ++calls; });
    bus.ReceiveEvent(Events::Loaded);
    bus.RemoveListener(Events::Loaded, token);
    bus.ReceiveEvent(Events::Loaded);
    EXPECT_EQ(calls, 1);
}

TEST_F(EventBusTest, ActionEventCarriesAnActionToRun) {
    bus.AddListener(Events::SaveDialog, [](const Callback<>& afterSave) {
        // The action may be empty, as in the second delivery below, so it is tested before being
        // called.
        if (afterSave) afterSave();
    });
    bus.ReceiveEvent(Events::SaveDialog, a.Callback());
    bus.ReceiveEvent(Events::SaveDialog, Callback<>());
    EXPECT_EQ(log.calls, (Calls{"A"}));
}
