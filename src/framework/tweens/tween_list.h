#pragma once
// An ordered list of live pooled tweens that one owner updates each frame. The list does not
// own its tweens: a tween that completes during Update is returned to its pool and dropped, and
// its next tween (if any) is appended, to be updated from the next Update on.
//
// A tween disposed by someone else while listed (or reused since) is dropped at the next Update
// without being updated; each entry remembers which use of its tween it was added for. Tweens
// may be added and removed from inside their callbacks.
//
// Update allocates nothing once the list has held as many entries as it holds now (Reserve
// ahead of the first frame to be sure). Main thread only.

#include <cstddef>
#include <string_view>
#include <vector>

#include "framework/tweens/tween.h"

namespace Plugins::Engine::Tweens {

class TweenList {
public:
    /// Appends a live tween.
    void Add(Tween& tween);
    /// Drops the tween's entry without disposing it; a tween not listed is ignored.
    void Remove(Tween& tween);
    /// Drops every entry without disposing the tweens.
    void Clear();
    /// Disposes every listed tween that is still this list's, with the next tweens chained to
    /// it, and drops every entry.
    void DisposeAndClear();

    /// Updates every tween from the last entry to the first, disposing and replacing the
    /// completed ones.
    void Update(float deltaTime);
    /// Calls ReceiveMessage(message) on every tween, first to last.
    void SendMessage(std::string_view message);

    /// Entries, including tweens disposed elsewhere that the next Update will drop.
    std::size_t Count() const;
    bool Contains(const Tween& tween) const;
    /// Makes room for `capacity` entries.
    void Reserve(std::size_t capacity) { _entries.reserve(capacity); }

private:
    struct Entry {
        Tween* tween;
        float disposals;  // the tween's disposeCounter when added: a different count is a new use
    };

    static bool IsCurrent(const Entry& entry);
    std::size_t IndexOf(const Tween& tween) const;
    void DropRemoved();

    std::vector<Entry> _entries;  // removed entries are null until the running Update ends
    bool _updating = false;
};

} // namespace Plugins::Engine::Tweens
