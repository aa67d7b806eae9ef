// Raising a signal (10 listeners) and an event through an EventBus (40 listeners), each beside
// a hand-written loop over a vector of std::function and beside libsigc++ signals, with a count
// of heap allocations per raise.

#include <benchmark/benchmark.h>
#include <sigc++/sigc++.h>

#include <array>
#include <functional>
#include <vector>

#include "framework/core/event_bus.h"
#include "framework/core/signal.h"
#include "framework/core/tavix_event.h"
#include "support/allocation_counter.h"

namespace {

using Tavix::Essence::EventBus;
using Tavix::Essence::TavixEvent;
using Tavix::Signals::Signal;

// Measures the cost of calling many small listeners through different kinds of dispatch. Each BM_
// function picks a listener count and, for the Tavix types, a Binding; a shared builder then
// creates the listeners, subscribes them and passes a raise to RunRaises. Only the raises are
// timed and checked for allocations, since all subscribing is done before RunRaises starts.
constexpr int SignalListeners = 10;
constexpr int BusListeners = 40;
// Other events the bus listens to, so that raising pays a real lookup.
constexpr int OtherBusEvents = 7;

// The work is a single increment, so the measured time is nearly all dispatch.
struct Listener {
    int calls = 0;
    void On() { ++calls; }
};

// Also reports the heap allocations made inside the timed loop, per raise.
template <typename Raise>
void RunRaises(benchmark::State& state, Raise&& raise) {
    const BenchSupport::AllocationScope allocations;
    for (auto _ : state) {
        raise();
        // Makes the compiler assume the counters are read after every raise, so it cannot merge
        // the increments of several raises into one.
        benchmark::ClobberMemory();
    }
    BenchSupport::ReportPerIteration(state, "allocs_per_raise", allocations.Count());
}

// The listeners are created at full size first because the callbacks keep references to them;
// growing the vector later would leave those dangling.
void HandLoop(benchmark::State& state, int count) {
    std::vector<Listener> listeners(count);
    std::vector<std::function<void()>> callbacks;
    for (auto& listener : listeners) callbacks.push_back([&listener] { listener.On(); });
    RunRaises(state, [&] {
        for (auto& callback : callbacks) callback();
    });
}

// Listener is not a sigc::trackable, so its slots do not disconnect themselves. The listeners are
// declared before the signal and therefore outlive it.
void Sigc(benchmark::State& state, int count) {
    std::vector<Listener> listeners(count);
    sigc::signal<void()> signal;
    for (auto& listener : listeners) signal.connect(sigc::mem_fun(listener, &Listener::On));
    RunRaises(state, [&] { signal.emit(); });
}

// Member pointer given at run time, member pointer fixed at compile time, lambda.
enum class Binding { Method, BoundMethod, Lambda };

// All three bindings end in Listener::On and give the same Callback type, so results differ only
// by how the call is bound. The listener must outlive the callback.
Tavix::Signals::Callback<> MakeCallback(Listener& listener, Binding binding) {
    switch (binding) {
    case Binding::Method: return {&listener, &Listener::On};
    case Binding::BoundMethod: return Tavix::Signals::BindMethod<&Listener::On>(&listener);
    // Falls out to the return below, so every path returns a callback.
    case Binding::Lambda: break;
    }
    return [&listener] { listener.On(); };
}

void TavixSignal(benchmark::State& state, Binding binding) {
    std::vector<Listener> listeners(SignalListeners);
    Signal<> signal;
    for (auto& listener : listeners) signal.AddListener(MakeCallback(listener, binding));
    RunRaises(state, [&] { signal.Invoke(); });
}

// The bus holds 7 + 40 = 47 subscriptions over eight events, but a raise is meant for the 40 on
// raised; the other events are never raised.
void TavixEventBus(benchmark::State& state, Binding binding) {
    std::vector<Listener> listeners(BusListeners);
    std::array<TavixEvent<>, OtherBusEvents> others;
    TavixEvent<> raised;
    EventBus bus;
    Listener other;
    for (auto& event : others) bus.AddListener(event, {&other, &Listener::On});
    for (auto& listener : listeners) bus.AddListener(raised, MakeCallback(listener, binding));
    RunRaises(state, [&] { bus.ReceiveEvent(raised); });
}

void BM_Signal10_HandLoop(benchmark::State& state) { HandLoop(state, SignalListeners); }
void BM_Signal10_Tavix_Method(benchmark::State& state) { TavixSignal(state, Binding::Method); }
void BM_Signal10_Tavix_BoundMethod(benchmark::State& state) { TavixSignal(state, Binding::BoundMethod); }
void BM_Signal10_Tavix_Lambda(benchmark::State& state) { TavixSignal(state, Binding::Lambda); }
void BM_Signal10_Sigc(benchmark::State& state) { Sigc(state, SignalListeners); }
// The baselines for the bus are the plain loop and a single signal with 40 listeners, so neither
// pays for finding the event.
void BM_EventBus40_HandLoop(benchmark::State& state) { HandLoop(state, BusListeners); }
void BM_EventBus40_Tavix_Method(benchmark::State& state) { TavixEventBus(state, Binding::Method); }
void BM_EventBus40_Tavix_BoundMethod(benchmark::State& state) { TavixEventBus(state, Binding::BoundMethod); }
void BM_EventBus40_Tavix_Lambda(benchmark::State& state) { TavixEventBus(state, Binding::Lambda); }
void BM_EventBus40_Sigc(benchmark::State& state) { Sigc(state, BusListeners); }

} // namespace

BENCHMARK(BM_Signal10_HandLoop);
BENCHMARK(BM_Signal10_Tavix_Method);
BENCHMARK(BM_Signal10_Tavix_BoundMethod);
BENCHMARK(BM_Signal10_Tavix_Lambda);
BENCHMARK(BM_Signal10_Sigc);
BENCHMARK(BM_EventBus40_HandLoop);
BENCHMARK(BM_EventBus40_Tavix_Method);
BENCHMARK(BM_EventBus40_Tavix_BoundMethod);
BENCHMARK(BM_EventBus40_Tavix_Lambda);
BENCHMARK(BM_EventBus40_Sigc);
BENCHMARK_MAIN();
