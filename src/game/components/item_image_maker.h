#pragma once
// An authoring aid (not bound in any context): shows the object templates of `_items` one at a
// time under its object and writes a picture of each, the source of the skin shop's hat sprites.
// At start item 0 is shown; Left or A released shows the previous (wrapping to the last), Right
// or D the next (wrapping to 0): the shown copy is destroyed, "Item {i} instantiated." logged and
// item i made under this object. Space released writes the frame to
// <assets>/Resources/HatsImages/<item name without "(Clone)">.png and logs
// "<color=yellow><name>.png created.</color>". An item name that is not a plain file name is
// refused with an error (the picture stays inside its folder).
//
// Template type "ItemImageMaker", fields: "_items" (template names).

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/field_reader.h"
#include "platform/scene/object_ref.h"

namespace Game::Components {

class ItemImageMaker : public Platform::Cloneable<ItemImageMaker> {
public:
    static constexpr const char* TemplateTypeName = "ItemImageMaker";
    /// The pictures' folder under the assets folder.
    static constexpr const char* ImagesFolder = "Resources/HatsImages";

    ItemImageMaker() = default;
    ItemImageMaker(const ItemImageMaker& other) : Cloneable(other), _items(other._items) {}

    /// The picture's path for the item named `name` under `assetsFolder`; throws
    /// std::invalid_argument for a name that is not a plain file name.
    static std::filesystem::path ImagePath(const std::filesystem::path& assetsFolder, std::string_view name);

    void SetItems(std::vector<std::string> items) { _items = std::move(items); }
    std::int32_t CurrentIndex() const { return _currentIndex; }
    Platform::GameObject* CurrentItem() const { return _currentItem.get(); }
    void ShowPrevious();
    void ShowNext();
    /// Writes the picture of the shown item (see above).
    void SaveImage();

    static void LoadFields(ItemImageMaker& maker, Platform::FieldReader& fields);
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Start() override;
    void Update() override;

private:
    void Show(std::int32_t index);

    std::vector<std::string> _items;
    std::int32_t _currentIndex = 0;
    Platform::ObjectRef<Platform::GameObject> _currentItem;
};

} // namespace Game::Components
