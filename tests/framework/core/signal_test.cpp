/*
 * Checks who is called, in what order and how often when listeners are added, removed, cleared or
 * thrown out of while a signal is being raised. The listeners write their names into a shared call
 * log, and the tests compare that log with the expected calls after a raise. A listener's `then`
 * hook runs inside its own call, which is how a case changes the signal in the middle of a raise.
 * Most rules run twice, with plain callbacks and with bound methods, and must give the same calls
 * both ways.
 */
#include "framework/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/call_log.h"

using Tavix::Signals::Callback;
using Tavix::Signals::Signal;
using TestSupport::CallLog;
using TestSupport::RecordingListener;
using Calls = std::vector<std::string>;

namespace {

// Three recording listeners on one signal; each case wires them, then raises the signal once per
// entry of `raises`, expecting those calls. With `bound`, the listeners are added with
// BindMethod, so those in a row are called as one run; the rules are the same.
struct Scene {
    explicit Scene(bool bound = false) : bound(bound) {}

    bool bound;
    Signal<> signal;
    // Declared before the listeners because they are constructed from it, and members are
    // initialized in the order of declaration.
    CallLog log;
    RecordingListener a{log, "A"};
    RecordingListener b{log, "B"};
    RecordingListener c{log, "C"};

    // Builds a new callback at each call. Add and Remove still meet on the same entry, because
    // callbacks made from one listener in the same way compare equal.
    Callback<> Of(RecordingListener& listener) { return bound ? listener.BoundCallback() : listener.Callback(); }
    void Add(RecordingListener& listener, bool once = false) { signal.AddListener(Of(listener), once); }
    void Remove(RecordingListener& listener) { signal.RemoveListener(Of(listener)); }
};

// The calls expected in raise n + 1 stand in raises[n]; an empty list there means the raise must
// reach nobody.
struct Case {
    const char* name;
    std::function<void(Scene&)> arrange;
    std::vector<Calls> raises;
};

} // namespace

TEST(Signal, DeliveryOrderAndMembershipRules) {
    const std::vector<Case> cases = {
        {"registration order; a duplicate is ignored",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.Add(s.a); },
         {{"A", "B"}, {"A", "B"}}},
        {"a once-listener runs once and the next listener still runs",
         [](Scene& s) { s.Add(s.a, true); s.Add(s.b); },
         {{"A", "B"}, {"B"}}},
        {"AddOnce of a permanent listener leaves it permanent",
         [](Scene& s) { s.Add(s.a); s.signal.AddOnce(s.a.Callback()); },
         {{"A"}, {"A"}}},
        {"a listener added during the raise runs in the same raise",
         [](Scene& s) { s.Add(s.a); s.a.then = [&s] { s.Add(s.b); }; },
         {{"A", "B"}, {"A", "B"}}},
        {"a listener removed by an earlier one is not called",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.Add(s.c); s.a.then = [&s] { s.Remove(s.b); }; },
         {{"A", "C"}, {"A", "C"}}},
        {"a listener removing itself does not hide the next one",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.a.then = [&s] { s.Remove(s.a); }; },
         {{"A", "B"}, {"B"}}},
        {"a listener removing an earlier one does not hide the next one",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.Add(s.c); s.b.then = [&s] { s.Remove(s.a); }; },
         {{"A", "B", "C"}, {"B", "C"}}},
        {"a once-listener raising the signal again is not called twice",
         [](Scene& s) { s.Add(s.a, true); s.Add(s.b); s.a.then = [&s] { s.signal.Invoke(); }; },
         {{"A", "B", "B"}, {"B"}}},
        {"two waiters that remove themselves are both released",
         [](Scene& s) {
             // A and B leave the list while it is being walked, both as once-listeners and by
             // their own removal. The double departure must not shift C out of its turn.
             s.Add(s.a, true); s.Add(s.b, true); s.Add(s.c);
             s.a.then = [&s] { s.Remove(s.a); };
             s.b.then = [&s] { s.Remove(s.b); };
         },
         {{"A", "B", "C"}, {"C"}}},
        {"a once-listener re-arming itself waits for the next raise",
         [](Scene& s) { s.Add(s.a, true); s.Add(s.b); s.a.then = [&s] { s.Add(s.a, true); }; },
         {{"A", "B"}, {"B", "A"}}},
        {"a permanent listener re-adding itself as a once-listener runs once more",
         [](Scene& s) {
             s.Add(s.a);
             // The flag limits the swap to the first call. Raise 1 runs the permanent A, which
             // returns as a once-listener but is not called again in that raise; raise 2 runs and
             // consumes it; raise 3 finds nobody.
             s.a.then = [&s, readded = false]() mutable {
                 if (!readded) { readded = true; s.Remove(s.a); s.Add(s.a, true); }
             };
         },
         {{"A"}, {"A"}, {}}},
        {"a listener removing and re-adding itself is called once per raise",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.a.then = [&s] { s.Remove(s.a); s.Add(s.a); }; },
         {{"A", "B"}, {"B", "A"}}},
        {"a listener removed and re-added by an earlier one before its turn still runs",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.Add(s.c); s.a.then = [&s] { s.Remove(s.b); s.Add(s.b); }; },
         {{"A", "C", "B"}, {"A", "C", "B"}}},
        {"clearing during the raise stops the rest",
         [](Scene& s) { s.Add(s.a); s.Add(s.b); s.a.then = [&s] { s.signal.Clear(); }; },
         {{"A"}, {}}},
        {"a nested raise reaches listeners the outer raise has not reached yet",
         [](Scene& s) {
             s.Add(s.a); s.Add(s.b);
             // The flag stops the recursion after one level. The outer raise calls A, the inner
             // one calls A and B, then the outer goes on to B, which gives A, A, B, B.
             s.a.then = [&s, nested = false]() mutable { if (!nested) { nested = true; s.signal.Invoke(); } };
         },
         {{"A", "A", "B", "B"}, {"A", "B"}}},
    };
    for (const bool bound : {false, true}) {
        for (const Case& c : cases) {
            // A new scene for each case, since the hooks capture the scene by reference and the
            // listeners of one case must not reach the next.
            Scene scene(bound);
            c.arrange(scene);
            for (std::size_t raise = 0; raise < c.raises.size(); ++raise) {
                // Emptied before the raise, so the comparison covers the calls of this raise
                // alone.
                scene.log.calls.clear();
                scene.signal.Invoke();
                EXPECT_EQ(scene.log.calls, c.raises[raise])
                    << c.name << (bound ? " (bound methods)" : "") << " (raise " << raise + 1 << ")";
            }
        }
    }
}

TEST(Signal, ExceptionPropagatesAndLeavesTheSignalUsable) {
    for (const bool bound : {false, true}) {
        Scene s(bound);
        // A is a once-listener ahead of the one that throws: it must stay consumed although the
        // raise does not finish.
        s.Add(s.a, true);
        s.Add(s.b);
        s.Add(s.c);
        bool fail = true;
        // Captures the flag by reference, so the test can switch the failure off and on without
        // wiring the listener again.
        s.b.then = [&fail] { if (fail) throw std::runtime_error("listener failed"); };

        EXPECT_THROW(s.signal.Invoke(), std::runtime_error);
        EXPECT_EQ(s.log.calls, (Calls{"A", "B"})) << "the listeners after the throwing one are skipped";
        EXPECT_FALSE(s.signal.Has(s.a.Callback())) << "the once-listener was consumed";
        // B and C remain: throwing does not cost B its place, and C keeps its place although it
        // was skipped.
        EXPECT_EQ(s.signal.Count(), 2u);

        fail = false;
        s.log.calls.clear();
        s.signal.Invoke();
        EXPECT_EQ(s.log.calls, (Calls{"B", "C"}));
        // Permanent listeners only now: B and C are one run, and B's throw still stops the raise.
        fail = true;
        s.log.calls.clear();
        EXPECT_THROW(s.signal.Invoke(), std::runtime_error);
        EXPECT_EQ(s.log.calls, (Calls{"B"}));
    }
}

TEST(Signal, GuardedInvokeHandsEachExceptionOverAndGoesOn) {
    for (const bool bound : {false, true}) {
        Scene s(bound);
        s.Add(s.a);
        s.Add(s.b);
        s.a.then = [] { throw std::runtime_error("first"); };
        // Adds C before throwing, so the raise has to carry on past the exception and also pick up
        // a listener that joined during the failing call.
        s.b.then = [&s] {
            s.Add(s.c);
            throw std::runtime_error("second");
        };
        Calls caught;
        const auto collect = [&caught] {
            try {
                // Rethrows the exception being handled to get at its type. This works only while
                // InvokeGuarded calls the handler from inside its catch block; with no exception
                // in flight, a bare throw ends the program.
                throw;
            } catch (const std::runtime_error& error) {
                caught.push_back(error.what());
            }
        };

        s.signal.InvokeGuarded(collect);

        EXPECT_EQ(s.log.calls, (Calls{"A", "B", "C"})) << "a listener added during the raise still runs";
        EXPECT_EQ(caught, (Calls{"first", "second"}));
        // A throws first here and the handler lets that exception out, so it leaves InvokeGuarded
        // and reaches the caller.
        EXPECT_THROW(s.signal.InvokeGuarded([] { throw; }), std::runtime_error) << "the handler may rethrow";
    }
}

TEST(Signal, CarriesItsValueAndRemovesLambdasByTheirCallback) {
    Signal<int> signal;
    CallLog log;
    RecordingListener a{log, "A"};
    signal.AddListener(a.ValueCallback<int>());
    auto record = [&log](int value) { log.calls.push_back("lambda(" + std::to_string(value) + ")"); };
    // The returned callback is the one handle that names this entry, so it has to be kept for the
    // removal below.
    Callback<int> token = signal.AddListener(record);
    signal.AddListener(record); // a second callback made from the same lambda is another listener

    signal.Invoke(7);
    EXPECT_EQ(log.calls, (Calls{"A(7)", "lambda(7)", "lambda(7)"}));

    signal.RemoveListener(token);
    signal.RemoveListener(Callback<int>(record)); // a fresh callback names no listener
    log.calls.clear();
    signal.Invoke(8);
    // The token took out one of the two lambda entries and the fresh callback took out none, so
    // one lambda call is left.
    EXPECT_EQ(log.calls, (Calls{"A(8)", "lambda(8)"}));
    EXPECT_FALSE(signal.Has(token));
    // Unlike a lambda, a recording listener gives an equal callback each time it is asked, so a
    // rebuilt one still finds the entry.
    EXPECT_TRUE(signal.Has(a.ValueCallback<int>()));
}

TEST(Signal, ARunningListenerKeepsItsCapturesUntilItReturns) {
    // Each listener changes the list under its own call, then still reads its captures.
    struct Case {
        const char* name;
        std::function<void(Signal<>&, const Callback<>&)> change;
    };
    const std::vector<Case> cases = {
        {"clears the signal", [](Signal<>& signal, const Callback<>&) { signal.Clear(); }},
        {"removes itself", [](Signal<>& signal, const Callback<>& self) { signal.RemoveListener(self); }},
        {"grows the list", [](Signal<>& signal, const Callback<>&) {
             // A list that holds its callables in place may move them as it grows, so the running
             // one needs storage that stays put until it returns.
             for (int i = 0; i < 64; ++i) signal.AddListener([] {});
         }},
    };
    for (const Case& c : cases) {
        Signal<> signal;
        // Captured by reference below, because the callback does not exist until AddListener
        // returns; it is filled in before the signal is raised.
        Callback<> self;
        int after = 0;
        const Case* current = &c;
        self = signal.AddListener([&signal, &self, &after, current] {
            current->change(signal, self);
            // Reaches the counter through the closure, so the captures are used after the change
            // has been made. The expected count of 1 also shows that the listener ran once.
            ++after;
        });
        signal.Invoke();
        EXPECT_EQ(after, 1) << c.name;
    }
}
