#pragma once
// An ordered list of handlers that may change while it is being called: a handler added during a
// call is first called by the next call, a removed one is skipped from the moment of removal.
// A handler that throws is logged as an error naming the list, and the others still run.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
        if (--core.depth == 0) core.Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
        bool alive;
    };

    struct Core final : Detail::ConnectionTarget {
        std::string name;
        std::deque<Entry> entries;
        std::uint64_t lastId = 0;
        int depth = 0;
        bool hasRemovals = false;

        void Disconnect(std::uint64_t id) override {
            for (Entry& entry : entries) {
                if (entry.id == id && entry.alive) {
                    entry.alive = false;
                    hasRemovals = true;
                }
            }
            if (depth == 0) Compact();
        }
        // Removed handlers are destroyed only outside a walk (one may be removing itself), and
        // after the list is whole again (their destructors may disconnect others).
        void Compact() {
            if (depth != 0 || !hasRemovals) return;
            hasRemovals = false;
            std::deque<Entry> kept;
            std::deque<Entry> removed;
            for (Entry& entry : entries) (entry.alive ? kept : removed).push_back(std::move(entry));
            entries.swap(kept);
        }
    };

    std::shared_ptr<Core> _core;
};

} // namespace Platform
