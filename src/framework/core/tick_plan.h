#pragma once
// The per-frame walks of a context's controller tree, run over a flat list of the tree in walk
// order (parents before children, children in list order), rebuilt when the tree's structure
// has changed since the last walk. An inactive controller's subtree is skipped in one step.
//
// The result is exactly that of walking the tree itself: when a callback changes the structure
// during a walk (a controller disposes, removes or creates another), the walk's position is first
// turned into cursors attached to the child lists it stands in, and the rest of the walk goes on
// over the changed tree with the lists' own rules (walkable_list.h). Steady frames allocate
// nothing. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/walkable_list.h"

namespace Tavix::Essence {

template <class T>
class Controller;

enum class TickKind { Update, LateUpdate, FixedUpdate };

class TickPlan {
public:
    /// Called before any change to the structure of the tree (a child list is about to change).
    void BeforeTreeChange();
    /// One walk of `root`'s tree: the hook of `kind` on every active controller, root excluded
    /// (it has none of its own).
    void Tick(Controller<void>& root, TickKind kind, float deltaTime);

private:
    using Cursor = WalkableList<Controller<void>>::Cursor;

    struct Node {
        Controller<void>* controller;
        std::uint32_t subtreeEnd;     // the index after its last descendant
        std::uint32_t parent;         // the index of its parent, RootParent under the root
        std::uint32_t indexInParent;  // its position in the parent's children
    };
    static constexpr std::uint32_t RootParent = UINT32_MAX;

    /// Ends a walk: cursors still attached are detached, even when a callback threw.
    class WalkScope;

    template <TickKind Kind>
    void Walk(float deltaTime);
    void Rebuild(Controller<void>& root);
    void Append(Controller<void>& controller, std::uint32_t parent, std::uint32_t indexInParent, std::size_t depth);
    /// Turns the position of the walk into attached cursors, one per ancestor of the current node.
    void Materialise();
    /// The rest of a materialised walk: the current node's children, then each ancestor's
    /// remaining children, deepest first.
    void FinishOverTheTree(TickKind kind, float deltaTime);
    void DetachCursors();

    std::vector<Node> _nodes;
    std::vector<Cursor> _cursors;                // deepest ancestor first
    std::vector<Controller<void>*> _ancestors;  // the lists the cursors are attached to
    std::size_t _attached = 0;
    Controller<void>* _root = nullptr;
    std::size_t _current = 0;
    bool _stale = true;
    bool _walking = false;
    bool _materialised = false;
};

} // namespace Tavix::Essence
