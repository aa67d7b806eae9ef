/*
 * Copies an object tree in two passes: first the objects with their plain state, then their
 * components, with each original and its copy recorded in one map. References are remapped through
 * that map once it is complete. Only then is the copy placed in the hierarchy, so its callbacks
 * see a finished tree.
 */
#include "platform/scene/instantiate.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/scene/lifecycle.h"
#include "platform/scene/type_label.h"

namespace Platform {

using SceneInternal::Lifecycle;

namespace SceneInternal {

constexpr std::string_view CopySuffix = "(Clone)";

std::unique_ptr<GameObject> Lifecycle::CopyTree(const GameObject& original, CopyMap& copies) {
    struct Shells {
        static std::unique_ptr<GameObject> Copy(const GameObject& source, CopyMap& copies) {
            auto copy = NewObject(*source._manager, source._name);
            copy->_tag = source._tag;
            copy->_layer = source._layer;
            copy->_activeSelf = source._activeSelf;
            // RefreshObject stops at an object whose state does not change, so descendants must
            // start with flags that agree with the root's; Place then corrects them for the new
            // parent.
            copy->_activeInHierarchy = source._activeInHierarchy;
            Transform& transform = copy->_transform;
            transform._localPosition = source._transform._localPosition;
            transform._localRotation = source._transform._localRotation;
            transform._localScale = source._transform._localScale;
            copies[&source] = copy.get();
            for (const auto& child : source._transform._children) {
                std::unique_ptr<GameObject> childCopy = Copy(*child, copies);
                // Linked by hand instead of through Place, which would already refresh the
                // half-built copy.
                childCopy->_transform._parent = &transform;
                transform._children.push_back(std::move(childCopy));
            }
            return copy;
        }
    };
    std::unique_ptr<GameObject> copy = Shells::Copy(original, copies);
    CopyComponents(original, *copy, copies);
    return copy;
}

void Lifecycle::CopyComponents(const GameObject& original, GameObject& copy, CopyMap& copies) {
    for (const auto& component : original._components) {
        std::unique_ptr<Component> clone = component->Clone();
        // A type that inherits its base's Clone would yield a base object, so the exact dynamic
        // types are compared.
        if (!clone || typeid(*clone) != typeid(*component))
            throw std::logic_error("Instantiate '" + original.name() + "': Clone of " + TypeLabel(typeid(*component)) +
                                   " returned " + (clone ? "a " + TypeLabel(typeid(*clone)) : std::string("nothing")) +
                                   "; give the type its own Clone (derive from Cloneable<" +
                                   TypeLabel(typeid(*component)) + ", Base>)");
        copies[component.get()] = clone.get();
        // The copy has no scene and is not callable yet, so attaching does not run Awake here.
        AttachComponent(copy, std::move(clone), component->_phases);
    }
    // The first pass copied children in sibling order, so index i means the same child in both
    // trees.
    for (std::size_t i = 0; i < original._transform._children.size(); ++i)
        CopyComponents(*original._transform._children[i], *copy._transform._children[i], copies);
}

Object& InstantiateCopyOf(const GameObject& original, const Object& wanted, Transform* parent) {
    SceneManager& manager = original.manager();
    Scene* scene = nullptr;
    if (parent) {
        Lifecycle::RequireAlive(parent->gameObject(), "Instantiate (as the parent)");
        if (&parent->gameObject().manager() != &manager)
            throw std::invalid_argument("Instantiate '" + original.name() + "': the parent '" +
                                        parent->gameObject().name() + "' belongs to another scene manager");
    } else {
        scene = manager.GetActiveScene();
        if (!scene)
            throw std::logic_error("Instantiate '" + original.name() +
                                   "': no scene is loaded to hold the copy; load a scene or pass a parent");
    }
    Lifecycle::CallScope callScope(manager);
    CopyMap copies;
    std::unique_ptr<GameObject> copy;
    {
        // Remap waits for the whole tree, so a reference to an object copied later is found too.
        // The block closes the clone scope before Place can run callbacks that instantiate
        // something themselves.
        CloneScope cloning;
        copy = Lifecycle::CopyTree(original, copies);
        cloning.Remap(copies);
    }
    copy->SetName(original.name() + std::string(CopySuffix));
    // `wanted` must belong to the original's tree, otherwise at() throws; the lookup comes before
    // the copy's ownership moves on.
    Object& result = *copies.at(&wanted);
    Lifecycle::Place(std::move(copy), parent, scene);
    return result;
}

} // namespace SceneInternal

GameObject& Instantiate(const GameObject& original, Transform* parent) {
    return static_cast<GameObject&>(SceneInternal::InstantiateCopyOf(original, original, parent));
}

} // namespace Platform
