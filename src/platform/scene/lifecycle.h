#pragma once
// The engine's bookkeeping of scene objects and components: effective active state, the calls
// that follow from it, placement in the hierarchy and destruction. Internal to the scene model.

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/clone_scope.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"

namespace Platform::SceneInternal {

struct Lifecycle {
    /// Counts the engine work on the stack; the outermost scope releases destroyed memory.
    class CallScope {
    public:
        explicit CallScope(SceneManager& manager) : _manager(manager) { Enter(manager); }
        ~CallScope() { Leave(_manager); }
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        SceneManager& _manager;
    };

    static void Enter(SceneManager& manager) { ++manager._callDepth; }
    static void Leave(SceneManager& manager);

    /// Makes one engine call; an exception is logged with the call, the component's type and
    /// the object's name, and swallowed.
    template <EngineCall Call>
    static void Invoke(Component& component) {
        try {
            if constexpr (Call == EngineCall::Awake) component.Awake();
            else if constexpr (Call == EngineCall::OnEnable) component.OnEnable();
            else if constexpr (Call == EngineCall::Start) component.Start();
            else if constexpr (Call == EngineCall::FixedUpdate) component.FixedUpdate();
            else if constexpr (Call == EngineCall::Update) component.Update();
            else if constexpr (Call == EngineCall::LateUpdate) component.LateUpdate();
            else if constexpr (Call == EngineCall::OnDisable) component.OnDisable();
            else component.OnDestroy();
        } catch (const std::exception& exception) {
            LogFailure(component, Call, exception.what());
        } catch (...) {
            LogFailure(component, Call, "an exception that is not a std::exception");
        }
    }
    static void LogFailure(const Component& component, EngineCall call, const char* what) {
        LogFailure(component, ToString(call), what);
    }
    static void LogFailure(const Component& component, std::string_view callName, const char* what);

    /// True while the component may receive engine calls and run sequences: attached to an
    /// object active in a loaded scene, neither being destroyed. Its own enabled flag plays no part.
    static bool IsCallable(const Component& component) {
        return component._gameObject && component._gameObject->_callable && !component._destroying;
    }
    /// Brings a component's calls in line with its effective state (Awake, OnEnable, OnDisable)
    /// and stops its timed sequences once it is no longer callable.
    static void RefreshComponent(Component& component);
    /// Recomputes the active state of an object and its subtree and refreshes their components,
    /// parent first, components in order.
    static void RefreshObject(GameObject& object);

    static std::unique_ptr<GameObject> NewObject(SceneManager& manager, std::string name);
    /// Puts a detached object under `parent`, or at the end of `scene`'s roots when parent is
    /// null, then refreshes it.
    static GameObject& Place(std::unique_ptr<GameObject> object, Transform* parent, Scene* scene);
    /// Takes an object out of its parent's children or its scene's roots.
    static std::unique_ptr<GameObject> Detach(GameObject& object);
    static void AttachComponent(GameObject& object, std::unique_ptr<Component> component, std::uint8_t phases);

    /// Copies an object tree with its components, detached and not called yet; `copies` maps
    /// every original object and component to its copy.
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopyMap& copies);

    static void RequestDestroy(GameObject& object);
    static void RequestDestroy(Component& component);
    static void DestroyObject(GameObject& object);
    static void DestroyComponent(Component& component);
    /// Throws std::logic_error naming the operation when the object is destroyed or being destroyed.
    static void RequireAlive(const GameObject& object, const char* operation);

    /// Calls fn once for each item of a list that callbacks may change meanwhile: items removed
    /// are not visited, items added are, and no item is skipped because others moved.
    template <class Item, class Fn>
    static void WalkStable(SceneManager& manager, std::vector<std::unique_ptr<Item>>& items, Fn&& fn) {
        if (++manager._nextWalkStamp == 0) ++manager._nextWalkStamp;
        const std::uint32_t stamp = manager._nextWalkStamp;
        std::size_t index = 0;
        for (;;) {
            Item* next = FindUnvisited(items, stamp, index);
            if (!next) {
                index = 0; // removals may have moved unvisited items in front of the cursor
                next = FindUnvisited(items, stamp, index);
                if (!next) return;
            }
            next->_walkStamp = stamp;
            fn(*next);
        }
    }

private:
    template <class Item>
    static Item* FindUnvisited(std::vector<std::unique_ptr<Item>>& items, std::uint32_t stamp, std::size_t& index) {
        for (; index < items.size(); ++index)
            if (items[index]->_walkStamp != stamp) return items[index].get();
        return nullptr;
    }
    static void UpdateActive(Component& component);
    static void SetScene(GameObject& object, Scene* scene);
    /// Recomputes whether a destruction is pending on the object's subtree after a request or
    /// a move, so an object moved out of a doomed subtree is updated again.
    static void SyncDestroyPending(GameObject& object);
    static void CopyComponents(const GameObject& original, GameObject& copy, CopyMap& copies);
    static void NotifyDestroy(GameObject& object);
    static void MarkDestroyed(GameObject& object);
};

} // namespace Platform::SceneInternal
