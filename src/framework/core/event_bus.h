#pragma once
// One controller's listener table: a signal per event it listens to, found by the event's Hash.
//
// The signal for an event is made on the first AddListener for it and stays, even when it runs
// empty, until RemoveAllEvents. RemoveAllEvents may run while the bus is delivering (a
// controller disposing itself in its own handler): the signals are cleared at once and freed
// when the outermost ReceiveEvent returns. A bus must not be destroyed while it is delivering.
// Main thread only; delivery allocates nothing.

#include <cassert>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/callback.h"
#include "framework/core/signal.h"
#include "framework/core/tavix_event.h"

namespace Tavix::Essence {

class EventBus {
public:
    EventBus() = default;
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;
    ~EventBus();

    /// Adds a permanent listener for the event (duplicates are ignored); returns the callback,
    /// the handle that removes a lambda listener.
    template <typename... T>
    Signals::Callback<T...> AddListener(const TavixEvent<T...>& event,
                                        std::type_identity_t<Signals::Callback<T...>> callback) {
        return SignalFor(event).AddListener(std::move(callback));
    }

    /// Removes the callback from the event's listeners, if it is there.
    template <typename... T>
    void RemoveListener(const TavixEvent<T...>& event,
                        const std::type_identity_t<Signals::Callback<T...>>& callback) {
        if (auto* signal = Find(event)) signal->RemoveListener(callback);
    }

    /// Whether the callback listens to the event.
    template <typename... T>
    bool HasListener(const TavixEvent<T...>& event,
                     const std::type_identity_t<Signals::Callback<T...>>& callback) const {
        const auto* signal = Find(event);
        return signal != nullptr && signal->Has(callback);
    }

    /// Calls the event's listeners with the value, if the bus has any for it.
    template <typename... T>
    void ReceiveEvent(const TavixEvent<T...>& event, const std::type_identity_t<T>&... value) {
        if (auto* signal = Find(event)) {
            DeliveryScope scope(*this);
            signal->Invoke(value...);
        }
    }

    /// As ReceiveEvent, but an exception thrown by a listener is handed to `onException` inside
    /// its catch block (which may rethrow it with `throw;`) and the other listeners still run.
    template <typename Handler, typename... T>
    void ReceiveEventGuarded(Handler&& onException, const TavixEvent<T...>& event,
                             const std::type_identity_t<T>&... value) {
        if (auto* signal = Find(event)) {
            DeliveryScope scope(*this);
            signal->InvokeGuarded(onException, value...);
        }
    }

    /// Drops every listener of every event and forgets the events.
    void RemoveAllEvents();

private:
    struct Entry {
        std::int32_t hash;
        const std::type_info* signalType;
        std::unique_ptr<Signals::ISignal> signal;
    };

    class DeliveryScope {
    public:
        explicit DeliveryScope(EventBus& bus) : _bus(bus) { ++_bus._deliveryDepth; }
        ~DeliveryScope() {
            if (--_bus._deliveryDepth == 0 && !_bus._retired.empty()) _bus._retired.clear();
        }
        DeliveryScope(const DeliveryScope&) = delete;
        DeliveryScope& operator=(const DeliveryScope&) = delete;

    private:
        EventBus& _bus;
    };

    const Entry* FindEntry(std::int32_t hash) const;
    Entry& Insert(std::int32_t hash, const std::type_info& signalType, std::unique_ptr<Signals::ISignal> signal);

    // An event's Hash is unique to its object and the object fixes the payload type, so the
    // signal under a hash always has the type the event names.
    template <typename... T>
    Signals::Signal<T...>* Find(const TavixEvent<T...>& event) const {
        const Entry* entry = FindEntry(event.Hash());
        if (entry == nullptr) return nullptr;
        assert(*entry->signalType == typeid(Signals::Signal<T...>));
        return static_cast<Signals::Signal<T...>*>(entry->signal.get());
    }

    template <typename... T>
    Signals::Signal<T...>& SignalFor(const TavixEvent<T...>& event) {
        if (auto* signal = Find(event)) return *signal;
        Entry& entry = Insert(event.Hash(), typeid(Signals::Signal<T...>), std::make_unique<Signals::Signal<T...>>());
        return static_cast<Signals::Signal<T...>&>(*entry.signal);
    }

    std::vector<Entry> _signals; // sorted by hash
    std::vector<std::unique_ptr<Signals::ISignal>> _retired;
    int _deliveryDepth = 0;
};

} // namespace Tavix::Essence
