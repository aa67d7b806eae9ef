#pragma once
// Makes every object of a level from pooled factories, one per made class: an object comes from
// its class's pool (or is copied from its template when the pool is empty), is placed under its
// container of the LevelView and is appended to its class's live list. Clear, at every level
// clear, returns every live object to its pool and empties the lists; no object of a level is
// ever destroyed.
//
// Live lists are either shared with the controllers that drive the objects (the lists the
// gameplay context binds) or the factory's own. Templates are found in the engine's template
// store by the names PrefabsSettings gives. Main thread only.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/core/tavix_exception.h"
#include "framework/core/type_name.h"
#include "framework/pooling/factory.h"
#include "game/gameplay/characters/mob_view.h"
#include "game/gameplay/gems/gem_view.h"
#include "game/gameplay/lava/lava_collider_view.h"
#include "game/gameplay/lava/lava_view.h"
#include "game/gameplay/obstacles/obstacle_view.h"
#include "game/gameplay/obstacles/rotating_circle_view.h"
#include "game/gameplay/painters/painter_view.h"
#include "game/level/factory/level_view.h"
#include "game/level/factory/prefabs_settings.h"
#include "game/level/path/path_segment_view.h"
#include "game/level/path/road_view.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/object_ref.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"

namespace Game::Services {

class ObjectsFactory {
public:
    /// Obstacle kinds 0 … TotalObstacles − 1, one view class each.
    static constexpr int TotalObstacles = 8;
    /// What InstantiateObstacle hands out: the common base of the obstacle views.
    using ObstacleBase = Views::Gameplay::ObstacleView;

    /// A factory of one class, as the catalogue keeps it.
    class ITavixFactory {
    public:
        virtual ~ITavixFactory() = default;
        /// Returns every object of the live list to the pool and empties the list.
        virtual void Clear() = 0;
    };

    /// The pool of one class paired with the list of the objects it has handed out.
    template <class T>
    class TavixFactory final : public ITavixFactory {
    public:
        /// Copies of `prefab` are made under `container` (null: roots of `scene`) and named
        /// `name`; `instances` is the shared live list, or null for a list of its own.
        TavixFactory(Platform::Scene& scene, T& prefab, Platform::Transform* container, std::string name,
                     std::vector<T*>* instances)
            : _instances(instances ? instances : &_ownInstances), _factory(scene, prefab, container, std::move(name)) {}
        // The live list may be this object's own member.
        TavixFactory(const TavixFactory&) = delete;
        TavixFactory& operator=(const TavixFactory&) = delete;

        /// An object under the container, appended to the live list.
        T& Instantiate() { return Append(_factory.Create()); }
        /// An object under `parent`, appended to the live list.
        T& Instantiate(Platform::Transform* parent) { return Append(_factory.Create(parent)); }
        void Clear() override { _factory.Dispose(*_instances); }

        /// The objects handed out since the last Clear, in order.
        const std::vector<T*>& Instances() const { return *_instances; }

    private:
        T& Append(T& instance) {
            _instances->push_back(&instance);
            return instance;
        }

        std::vector<T*> _ownInstances;
        std::vector<T*>* _instances;
        Tavix::Essence::Factory<T> _factory;
    };

    /// Registers the factories of every level object class (see the constructor's body for the
    /// classes, containers and object names) with the templates PrefabsSettings names, found in
    /// the running engine's template store. The live lists are shared with the controllers.
    /// Throws TavixException when no engine runs, Configs::FieldError naming the field of a
    /// template that cannot be found.
    ObjectsFactory(Views::Gameplay::LevelView& levelView, const Configs::PrefabsSettings& settings,
                   std::vector<Views::Gameplay::MobView*>& mobs, std::vector<Views::Gameplay::GemView*>& gems, std::vector<Views::Gameplay::PainterView*>& painters,
                   std::vector<Views::Gameplay::RotatingCircleView*>& rotatingCircles,
                   std::vector<Views::Gameplay::LavaView*>& lavas,
                   std::vector<Views::Gameplay::LavaColliderView*>& lavaColliders);
    ObjectsFactory(const ObjectsFactory&) = delete;
    ObjectsFactory& operator=(const ObjectsFactory&) = delete;

    /// Makes the factory of T: copies of `prefab` under `container`, named `name`, listed in
    /// `instances` (null: a list of the factory's own). Throws TavixException when T has one.
    template <class T>
    void RegisterFactory(T& prefab, Platform::Transform* container, std::string name,
                         std::vector<T*>* instances = nullptr) {
        const std::type_index type(typeid(T));
        if (_factories.contains(type))
            throw Tavix::TavixException("ObjectsFactory: " + Tavix::ShortTypeName<T>() +
                                        " has a factory already; register each class once.");
        auto factory = std::make_unique<TavixFactory<T>>(*_scene, prefab, container, std::move(name), instances);
        _order.push_back(factory.get());
        _factories.emplace(type, std::move(factory));
    }
    /// Registers T as the view of obstacle kind `kind`: its factory as RegisterFactory under the
    /// obstacle container, named "Obstacle_<kind + 1>", with a list of its own. Throws
    /// TavixException for a kind outside 0 … TotalObstacles − 1 or one registered already.
    template <class T>
    void RegisterObstacleFactory(int kind, T& prefab) {
        RequireFreeObstacleKind(kind);
        RegisterFactory<T>(prefab, &_levelView.ObstacleContainer(), ObstacleObjectName(kind));
        _obstacleMakers[static_cast<std::size_t>(kind)] = [](ObjectsFactory& factory) -> ObstacleBase& {
            return factory.Instantiate<T>();
        };
    }

    /// An object of T under T's container, appended to T's live list. Throws TavixException
    /// when T has no factory.
    template <class T>
    T& Instantiate() {
        return FactoryOf<T>().Instantiate();
    }
    /// As Instantiate(), then at local position (0, 0, zPos).
    template <class T>
    T& Instantiate(float zPos) {
        return Instantiate<T>(Platform::Vector3{0.0f, 0.0f, zPos});
    }
    /// As Instantiate(), then at local position `position`.
    template <class T>
    T& Instantiate(const Platform::Vector3& position) {
        T& instance = Instantiate<T>();
        instance.transform().SetLocalPosition(position);
        return instance;
    }
    /// Under `parent`, or as Instantiate() when it is null.
    template <class T>
    T& Instantiate(Platform::Transform* parent) {
        if (parent == nullptr) return Instantiate<T>();
        return FactoryOf<T>().Instantiate(parent);
    }

    /// The obstacle of kind `type` from its class's factory; a type outside 0 … TotalObstacles − 1
    /// gives kind 0. Throws TavixException when that kind has no registered view.
    ObstacleBase& InstantiateObstacle(int type);

    /// Returns the objects of every factory to their pools, in registration order, and empties
    /// every live list.
    void Clear();
    /// True while the road template is available (the debug tools poll it before building).
    bool IsLoaded() const;

    /// T's factory; throws TavixException when T has none.
    template <class T>
    TavixFactory<T>& FactoryOf() {
        const auto found = _factories.find(std::type_index(typeid(T)));
        if (found == _factories.end())
            throw Tavix::TavixException("ObjectsFactory: there is no factory for " + Tavix::ShortTypeName<T>() +
                                        "; register it with RegisterFactory first.");
        return static_cast<TavixFactory<T>&>(*found->second);
    }

private:
    using ObstacleMaker = ObstacleBase& (*)(ObjectsFactory& factory);

    static std::string ObstacleObjectName(int kind);
    /// Throws TavixException for a kind out of range or one that has a view already.
    void RequireFreeObstacleKind(int kind) const;

    Views::Gameplay::LevelView& _levelView;
    Platform::Scene* _scene;
    Platform::ObjectRef<Views::Gameplay::RoadView> _roadPrefab;
    std::unordered_map<std::type_index, std::unique_ptr<ITavixFactory>> _factories;
    std::vector<ITavixFactory*> _order;
    std::array<ObstacleMaker, TotalObstacles> _obstacleMakers{};
};

} // namespace Game::Services
