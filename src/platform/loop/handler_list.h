#pragma once
// An ordered list of handlers that may change while it is being called: a handler added during a
// call is first called by the next call, a removed one is skipped from the moment of removal.
// A handler that throws is logged as an error naming the list, and the others still run.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/loop_connection.h"

namespace Platform {
namespace Detail {

/// Logs a handler's exception: "Main loop <listName> handler failed: <what>".
void ReportHandlerFailure(std::string_view listName, std::exception_ptr error);

} // namespace Detail

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;

    explicit HandlerList(std::string name) : _core(std::make_shared<Core>()) { _core->name = std::move(name); }

    /// Appends a handler; it is called until the connection is dropped.
    LoopConnection Add(Handler handler) {
        if (_core->depth == 0 && _core->deadEntries * 2 > _core->entries.size()) _core->Compact();
        const std::uint64_t id = ++_core->lastId;
        _core->entries.push_back({id, std::move(handler), true});
        return LoopConnection(_core, id);
    }

    /// Calls the handlers in the order they were added.
    void Invoke(Args... args) {
        Core& core = *_core;
        ++core.depth;
        // A deque keeps its elements in place when handlers are appended during the walk.
        const std::size_t count = core.entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            Entry& entry = core.entries[i];
            if (!entry.alive) continue;
            try {
                entry.handler(args...);
            } catch (...) {
                Detail::ReportHandlerFailure(core.name, std::current_exception());
            }
        }
        if (--core.depth == 0 && core.deadEntries > 0) core.Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct Core final : Detail::ConnectionTarget {
        std::string name;
        std::deque<Entry> entries;  // in id order
        std::uint64_t lastId = 0;
        std::size_t deadEntries = 0;
        int depth = 0;

        // A handler removed outside a walk is destroyed at once; one removed during a walk (it
        // may be removing itself) when the walk is over. Dead entries are dropped after a walk,
        // or by an Add once they are half the list.
        void Disconnect(std::uint64_t id) override {
            const auto found = std::lower_bound(entries.begin(), entries.end(), id,
                                                [](const Entry& entry, std::uint64_t key) { return entry.id < key; });
            if (found == entries.end() || found->id != id || !found->alive) return;
            found->alive = false;
            ++deadEntries;
            if (depth == 0) {
                Handler removed = std::move(found->handler);
            }
        }
        // Handlers are destroyed after the list is whole again: their destructors may touch it.
        void Compact() {
            deadEntries = 0;
            std::vector<Handler> removed;
            for (Entry& entry : entries)
                if (!entry.alive && entry.handler) removed.push_back(std::move(entry.handler));
            std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
        }
    };

    std::shared_ptr<Core> _core;
};

} // namespace Platform
