/*
 * Steps through a vector of tween entries backwards on each Update and swaps finished tweens for
 * their successors. Callbacks may change the list meanwhile, so while _updating is set, removal
 * only nulls an entry, and DropRemoved compacts the vector at the end of the outermost Update.
 * IsCurrent is asked before a tween is updated, messaged or disposed, since a pooled object may
 * have been disposed or reused.
 */
#include "framework/tweens/tween_list.h"

#include <algorithm>

namespace Plugins::Engine::Tweens {

namespace {
constexpr std::size_t NotFound = static_cast<std::size_t>(-1);
}

void TweenList::Add(Tween& tween) { _entries.push_back({&tween, tween.disposeCounter()}); }

void TweenList::Remove(Tween& tween) {
    const std::size_t index = IndexOf(tween);
    if (index == NotFound) return;
    // Erasing here would shift later entries under the index that the running Update holds.
    if (_updating) _entries[index].tween = nullptr;
    else _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void TweenList::Clear() {
    if (!_updating) {
        _entries.clear();
        return;
    }
    for (Entry& entry : _entries) entry.tween = nullptr;
}

void TweenList::DisposeAndClear() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (IsCurrent(_entries[i])) {
            // Each disposal forgets its next tween, so read the link first.
            for (Tween* tween = _entries[i].tween; tween != nullptr;) {
                Tween* next = tween->nextTween;
                tween->Dispose();
                tween = next;
            }
        }
        _entries[i].tween = nullptr;
    }
    if (!_updating) _entries.clear();
}

void TweenList::Update(float deltaTime) {
    // An Update called from a callback leaves the flag set, so only the outermost call compacts
    // the vector.
    const bool nested = _updating;
    _updating = true;
    // Entries appended meanwhile lie beyond the start index, so they first run in the next Update.
    for (std::size_t i = _entries.size(); i-- > 0;) {
        if (!IsCurrent(_entries[i])) {
            _entries[i].tween = nullptr;
            continue;
        }
        Tween& tween = *_entries[i].tween;
        // The entry is looked up by index again afterwards, because an Add in the callback can
        // reallocate the vector.
        tween.Update(deltaTime);
        // Its callback may have removed, disposed or replaced it.
        if (!IsCurrent(_entries[i]) || _entries[i].tween != &tween) {
            if (_entries[i].tween == &tween) _entries[i].tween = nullptr;
            continue;
        }
        if (!tween.isCompleted) continue;
        Tween* next = tween.nextTween;
        _entries[i].tween = nullptr;
        tween.Dispose();
        if (next != nullptr) Add(*next);
    }
    _updating = nested;
    if (!_updating) DropRemoved();
}

void TweenList::SendMessage(std::string_view message) {
    const std::size_t count = _entries.size();
    // Tweens added by a receiver lie past the saved count and miss this message; the size check
    // covers a receiver that clears the list.
    for (std::size_t i = 0; i < count && i < _entries.size(); ++i)
        if (IsCurrent(_entries[i])) _entries[i].tween->ReceiveMessage(message);
}

std::size_t TweenList::Count() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return entry.tween != nullptr; }));
}

bool TweenList::Contains(const Tween& tween) const { return IndexOf(tween) != NotFound; }

bool TweenList::IsCurrent(const Entry& entry) {
    // An object disposed and taken from the pool again is live but has another count, so its old
    // entry does not match.
    return entry.tween != nullptr && !entry.tween->isDisposed() && entry.tween->disposeCounter() == entry.disposals;
}

std::size_t TweenList::IndexOf(const Tween& tween) const {
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].tween == &tween) return i;
    return NotFound;
}

void TweenList::DropRemoved() {
    std::erase_if(_entries, [](const Entry& entry) { return entry.tween == nullptr; });
}

} // namespace Plugins::Engine::Tweens
