#pragma once
// An ordered list of non-owning pointers that can be walked while the callbacks of the walk
// change it: the children of a controller, the child contexts of a context.
//
// A walk visits the items by position and keeps a cursor that insertions and removals adjust, so
// within one walk:
// - an item removed before its turn is not visited, and removing any item (the one being visited
//   included) never makes another one miss its visit;
// - an item inserted after the current position (appended, say) is visited; one inserted at or
//   before the current position is not, and the current item is not visited twice;
// - after Clear or TakeAll the walk ends, unless items are added again.
// Walks nest (a callback may walk the same list again). A walk may also be held outside Walk, as
// a Cursor attached to the list and resumed later (the controllers' tick plan does). Walking costs
// no allocation; the list must outlive every walk of it.

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Tavix::Essence {

template <class T>
class WalkableList {
public:
    /// A walk position: the position of the next item to visit.
    struct Cursor {
        std::size_t next = 0;
        Cursor* outer = nullptr;
    };

    WalkableList() = default;
    WalkableList(const WalkableList&) = delete;
    WalkableList& operator=(const WalkableList&) = delete;

    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    T& operator[](std::size_t index) const { return *_items[index]; }
    std::span<T* const> Items() const { return _items; }

    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), &item) != _items.end(); }

    void Append(T& item) { _items.push_back(&item); }

    /// Inserts at `index`, which must not exceed size().
    void Insert(std::size_t index, T& item) {
        _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), &item);
        for (Cursor* cursor = _cursors; cursor != nullptr; cursor = cursor->outer)
            if (index < cursor->next) ++cursor->next;
    }

    /// Removes the item; false when it is not in the list.
    bool Remove(const T& item) {
        const auto found = std::find(_items.begin(), _items.end(), &item);
        if (found == _items.end()) return false;
        const auto index = static_cast<std::size_t>(found - _items.begin());
        _items.erase(found);
        for (Cursor* cursor = _cursors; cursor != nullptr; cursor = cursor->outer)
            if (index < cursor->next) --cursor->next;
        return true;
    }

    /// Empties the list and hands its items over, in order.
    std::vector<T*> TakeAll() {
        for (Cursor* cursor = _cursors; cursor != nullptr; cursor = cursor->outer) cursor->next = 0;
        return std::exchange(_items, {});
    }

    void Clear() { static_cast<void>(TakeAll()); }

    /// Calls visit(T&) for each item, in order, under the rules above.
    template <class Visit>
    void Walk(Visit&& visit) {
        if (_items.empty()) return;
        CursorScope scope(*this);
        Continue(scope.cursor, visit);
    }

    /// Registers a walk that stands before position `next`; changes to the list adjust it until
    /// it is detached.
    void Attach(Cursor& cursor, std::size_t next) {
        cursor.next = next;
        cursor.outer = _cursors;
        _cursors = &cursor;
    }
    void Detach(const Cursor& cursor) {
        for (Cursor** link = &_cursors; *link != nullptr; link = &(*link)->outer) {
            if (*link != &cursor) continue;
            *link = cursor.outer;
            return;
        }
    }
    /// Visits the items from an attached cursor to the end of the list.
    template <class Visit>
    void Continue(Cursor& cursor, Visit&& visit) {
        while (cursor.next < _items.size()) {
            T& item = *_items[cursor.next];
            ++cursor.next;
            visit(item);
        }
    }

private:
    struct CursorScope {
        explicit CursorScope(WalkableList& list) : list(list) { list.Attach(cursor, 0); }
        ~CursorScope() { list.Detach(cursor); }
        CursorScope(const CursorScope&) = delete;
        CursorScope& operator=(const CursorScope&) = delete;

        WalkableList& list;
        Cursor cursor;
    };

    std::vector<T*> _items;
    Cursor* _cursors = nullptr;
};

} // namespace Tavix::Essence
