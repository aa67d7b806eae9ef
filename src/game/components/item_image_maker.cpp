/*
 * Steps through a list of templates by keyboard, keeping one instantiated copy at a time, and
 * captures the frame as that copy's picture. Start and both steppers go through Show, which swaps
 * the copy and records the index. SaveImage takes the file name from the copy itself, not from the
 * index. The list must be filled before Start for item 0 to appear.
 */
#include "game/components/item_image_maker.h"

#include <stdexcept>

#include "game/components/authoring_file_name.h"
#include "platform/engine/engine.h"
#include "platform/input/current_input.h"
#include "platform/log.h"
#include "platform/render/screen_capture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/scene_manager.h"

namespace Game::Components {

namespace {

constexpr std::string_view ImageExtension = ".png";

} // namespace

std::filesystem::path ItemImageMaker::ImagePath(const std::filesystem::path& assetsFolder, std::string_view name) {
    // "Hat" and "Hat(Clone)" give the same path, so a template's name and its copy's name both
    // work here.
    return FileInFolder(assetsFolder / ImagesFolder, WithoutCloneSuffix(name), ImageExtension, "The item");
}

void ItemImageMaker::LoadFields(ItemImageMaker& maker, Platform::FieldReader& fields) {
    fields.Read("_items", maker._items);
}

void ItemImageMaker::Register(Platform::ComponentRegistry& registry) {
    registry.Register<ItemImageMaker>(TemplateTypeName, &ItemImageMaker::LoadFields);
}

void ItemImageMaker::Start() { Show(0); }

void ItemImageMaker::Update() {
    const Platform::Input& input = Platform::CurrentInput();
    using Platform::Key;
    // Left wins when keys of both directions are released in one frame.
    if (input.GetKeyUp(Key::LeftArrow) || input.GetKeyUp(Key::A)) ShowPrevious();
    else if (input.GetKeyUp(Key::RightArrow) || input.GetKeyUp(Key::D)) ShowNext();
    if (input.GetKeyUp(Key::Space)) SaveImage();
}

void ItemImageMaker::ShowPrevious() {
    if (_items.empty()) return;
    // With three items, 2 goes to 1 and 0 wraps to 2.
    Show(_currentIndex > 0 ? _currentIndex - 1 : static_cast<std::int32_t>(_items.size()) - 1);
}

void ItemImageMaker::ShowNext() {
    if (_items.empty()) return;
    Show(_currentIndex + 1 < static_cast<std::int32_t>(_items.size()) ? _currentIndex + 1 : 0);
}

// Only the empty list is checked here: callers pass 0 or an index they have already wrapped into
// the list.
void ItemImageMaker::Show(std::int32_t index) {
    if (_items.empty()) return;
    if (Platform::GameObject* current = _currentItem.get()) Platform::Destroy(*current);
    _currentIndex = index;
    Platform::Log::Info("Item " + std::to_string(index) + " instantiated.");
    Platform::Engine* engine = Platform::Engine::Current();
    if (!engine) return;
    const Platform::GameObject& item = engine->Templates().Get(_items[static_cast<std::size_t>(index)]);
    _currentItem = &Platform::Instantiate(item, &gameObject().transform());
}

void ItemImageMaker::SaveImage() {
    Platform::GameObject* item = _currentItem.get();
    Platform::Engine* engine = Platform::Engine::Current();
    Platform::ScreenCapture* capture = Platform::ScreenCapture::Current();
    if (!item || !engine || !capture) {
        Platform::Log::Warning("ItemImageMaker: no item shown or nothing drawn; no picture written.");
        return;
    }
    const std::string name = WithoutCloneSuffix(item->name());
    std::filesystem::path path;
    // Catching the refusal here keeps a badly named item from throwing out of Update.
    try {
        path = ImagePath(engine->AssetsFolder(), name);
    } catch (const std::invalid_argument& refused) {
        Platform::Log::Error(refused.what());
        return;
    }
    std::filesystem::create_directories(path.parent_path());
    // The name is captured by value, so the callback needs neither the item nor this component to
    // be alive when it runs.
    capture->CaptureFrame(path, [name](const std::optional<std::string>& error) {
        if (error) Platform::Log::Error("ItemImageMaker: " + *error);
        else Platform::Log::Info("<color=yellow>" + name + ".png created.</color>");
    });
}

} // namespace Game::Components
