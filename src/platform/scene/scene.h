#pragma once
// A scene: a named set of root objects in scene order. Scenes are made and owned by the scene
// manager; a scene lives from its load request until its unload completes.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;
class SceneManager;

namespace SceneInternal {
struct Lifecycle;
}

class Scene {
    struct Key {
        explicit Key() = default;
    };

public:
    /// What a scene is for: loaded by the manager, the process-wide persistent scene, or the
    /// inert holder of object templates (whose objects never receive engine calls).
    enum class Kind { Loaded, Persistent, Templates };

    Scene(Key, SceneManager& manager, std::string name, int buildIndex, int handle, Kind kind);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    /// Its index among the registered scenes, or -1 for a scene made at run time.
    int buildIndex() const { return _buildIndex; }
    /// Unique among the scenes of its manager, never reused.
    int handle() const { return _handle; }
    /// True once its content is built and awake, until its unload starts.
    bool isLoaded() const { return _loaded; }
    SceneManager& manager() const { return *_manager; }

    int rootCount() const { return static_cast<int>(_roots.size()); }
    /// Throws std::out_of_range for an index outside [0, rootCount).
    GameObject& GetRoot(int index) const;
    /// Appends the root objects to `out`, in scene order.
    void GetRootGameObjects(std::vector<GameObject*>& out) const;
    std::vector<GameObject*> GetRootGameObjects() const;

    /// A new active root object, last in scene order. Throws std::logic_error while the scene is
    /// being unloaded.
    GameObject& CreateGameObject(std::string name);

private:
    friend class SceneManager;
    friend class Transform;
    friend struct SceneInternal::Lifecycle;

    /// Objects of a live scene receive engine calls.
    bool Live() const { return _kind != Kind::Templates && _loaded; }

    SceneManager* _manager;
    std::string _name;
    int _buildIndex;
    int _handle;
    Kind _kind;
    bool _loaded = false;
    bool _unloading = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

} // namespace Platform
