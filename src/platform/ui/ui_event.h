#pragma once
// A list of listeners that a widget raises (a click, a changed value).

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace Platform::Ui {

using ListenerId = std::uint32_t;

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// Returns the id that removes it. A listener added while the event is being raised is
    /// called from the next time on.
    ListenerId AddListener(Listener listener) {
        _entries.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    /// Safe while the event is being raised, also from inside the listener itself.
    void RemoveListener(ListenerId id) {
        for (Entry& entry : _entries)
            if (entry.id == id) entry.removed = true;
        Compact();
    }
    void RemoveAllListeners() {
        for (Entry& entry : _entries) entry.removed = true;
        Compact();
    }
    std::size_t listenerCount() const {
        std::size_t count = 0;
        for (const Entry& entry : _entries) count += entry.removed ? 0 : 1;
        return count;
    }

    /// Calls the listeners in the order they were added. The owner of the event must outlive
    /// the call (nodes are destroyed at a frame boundary for this reason, see Node::Destroy).
    void Invoke(Args... args) {
        struct Depth {
            UiEvent& event;
            explicit Depth(UiEvent& e) : event(e) { ++event._depth; }
            ~Depth() {
                --event._depth;
                event.Compact();
            }
        } depth(*this);
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // A deque keeps the running listener in place when another one is added meanwhile.
            if (!_entries[i].removed) _entries[i].listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        // Marked rather than erased, so a listener that removes itself is not destroyed
        // while it runs.
        bool removed = false;
    };

    void Compact() {
        if (_depth > 0) return;
        std::erase_if(_entries, [](const Entry& entry) { return entry.removed; });
    }

    std::deque<Entry> _entries;
    ListenerId _lastId = 0;
    int _depth = 0;
};

} // namespace Platform::Ui
