/*
 * Ticks a controller tree from a flat list that is rebuilt when the tree or the root has changed.
 * BeforeTreeChange must run ahead of a change, because Materialise still reads positions from the
 * old list. Once it has run, Walk leaves the list after the current hook and FinishOverTheTree
 * completes the pass through the attached cursors.
 */
#include "framework/core/tick_plan.h"

#include <algorithm>

#include "framework/core/controller.h"

namespace Tavix::Essence {

class TickPlan::WalkScope {
public:
    explicit WalkScope(TickPlan& plan) : _plan(plan) { _plan._walking = true; }
    ~WalkScope() {
        _plan.DetachCursors();
        _plan._walking = false;
        _plan._materialised = false;
    }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

private:
    TickPlan& _plan;
};

void TickPlan::BeforeTreeChange() {
    _stale = true;
    // Only the first change in a walk captures the position; by the next one the plan no longer
    // matches the tree.
    if (_walking && !_materialised) Materialise();
}

void TickPlan::Tick(Controller<>& root, TickKind kind, float deltaTime) {
    if (!root._isActive) return;
    // A walk started from inside a walk goes over the tree itself.
    if (_walking) {
        root.Tick(kind, deltaTime);
        return;
    }
    if (_stale || _root != &root) Rebuild(root);
    WalkScope scope(*this);
    switch (kind) {
    case TickKind::Update: Walk<TickKind::Update>(deltaTime); break;
    case TickKind::LateUpdate: Walk<TickKind::LateUpdate>(deltaTime); break;
    case TickKind::FixedUpdate: Walk<TickKind::FixedUpdate>(deltaTime); break;
    }
}

template <TickKind Kind>
void TickPlan::Walk(float deltaTime) {
    const std::size_t count = _nodes.size();
    for (std::size_t index = 0; index < count;) {
        const Node& node = _nodes[index];
        Controller<>& controller = *node.controller;
        if (!controller._isActive) {
            // Activity is read when the node is reached, so switching it needs no rebuild.
            index = node.subtreeEnd;
            continue;
        }
        _current = index;
        try {
            if constexpr (Kind == TickKind::Update) controller.OnUpdate(deltaTime);
            else if constexpr (Kind == TickKind::LateUpdate) controller.OnLateUpdate(deltaTime);
            else controller.OnFixedUpdate();
        } catch (...) {
            // Unless the report itself throws, the walk goes on, and the check below still
            // matters: the hook may have changed the tree before it failed.
            controller.ReportTickFailure(Kind);
        }
        if (_materialised) {
            FinishOverTheTree(Kind, deltaTime);
            return;
        }
        ++index;
    }
}

void TickPlan::Rebuild(Controller<>& root) {
    _root = &root;
    _nodes.clear();
    _cursors.clear();
    for (std::size_t index = 0; index < root._children.size(); ++index)
        Append(root._children[index], RootParent, static_cast<std::uint32_t>(index), 1);
    // Sized here so that Materialise can fill both arrays in the middle of a walk without growing
    // them.
    _ancestors.resize(_cursors.size());
    _stale = false;
}

// One cursor per level of depth: a node at depth d has d ancestors, the root included.
void TickPlan::Append(Controller<>& controller, std::uint32_t parent, std::uint32_t indexInParent, std::size_t depth) {
    const auto self = static_cast<std::uint32_t>(_nodes.size());
    _nodes.push_back({&controller, 0, parent, indexInParent});
    if (_cursors.size() < depth) _cursors.resize(depth);
    for (std::size_t index = 0; index < controller._children.size(); ++index)
        Append(controller._children[index], self, static_cast<std::uint32_t>(index), depth + 1);
    // With A holding B and C, followed by D, the list is A, B, C, D and A's subtreeEnd is 3, so
    // skipping A lands on D.
    _nodes[self].subtreeEnd = static_cast<std::uint32_t>(_nodes.size());
}

// Called before the first change of the walk, so the plan still describes the tree.
void TickPlan::Materialise() {
    _materialised = true;
    std::uint32_t child = static_cast<std::uint32_t>(_current);
    for (;;) {
        const Node& node = _nodes[child];
        Controller<>& ancestor = node.parent == RootParent ? *_root : *_nodes[node.parent].controller;
        // The cursor starts at the next sibling, as this child has already been visited. If the
        // current node is child 2 of the root's child 0, the cursors start at 3 in the parent's
        // list and at 1 in the root's.
        ancestor._children.Attach(_cursors[_attached], node.indexInParent + 1);
        _ancestors[_attached] = &ancestor;
        ++_attached;
        if (node.parent == RootParent) return;
        child = node.parent;
    }
}

void TickPlan::FinishOverTheTree(TickKind kind, float deltaTime) {
    const auto tick = [kind, deltaTime](Controller<>& child) { child.Tick(kind, deltaTime); };
    // None of the current node's children has been ticked yet, so its list is walked from the
    // start, without a cursor.
    _nodes[_current].controller->_children.Walk(tick);
    for (std::size_t level = 0; level < _attached; ++level)
        _ancestors[level]->_children.Continue(_cursors[level], tick);
}

// Disposed controllers keep their memory until the context's next tick, so every ancestor is
// still there.
void TickPlan::DetachCursors() {
    for (std::size_t level = 0; level < _attached; ++level) _ancestors[level]->_children.Detach(_cursors[level]);
    _attached = 0;
}

} // namespace Tavix::Essence
