/*
 * Turns a logical path into a UI sprite by loading a picture through Resources and handing it to
 * UiTextures. The constructor registers the loaders that Find relies on. Find loads the whole
 * image when there are graphics and the size alone when there are none; a standard exception on
 * either path becomes an empty result.
 */
#include "game/services/sprites/sprite_library.h"

#include <exception>

#include "platform/log.h"
#include "platform/render/image.h"
#include "platform/render/ui_textures.h"

namespace Game::Services {

namespace {

constexpr const char* PictureKind = "picture";
constexpr const char* PictureExtension = ".png";

} // namespace

void SpriteLibrary::RegisterPictureLoader(Platform::Resources& resources) {
    // The Image loader stands for both: they are registered together below, so finding it skips
    // the ImageSize one too.
    if (resources.HasLoader<Platform::Image>()) return;
    resources.RegisterLoader<Platform::Image>(PictureKind, {PictureExtension}, [](const Platform::ResourceFile& file) {
        return Platform::ReadImage(file.file);
    });
    resources.RegisterLoader<Platform::ImageSize>(PictureKind, {PictureExtension}, [](const Platform::ResourceFile& file) {
        return Platform::ReadImageSize(file.file);
    });
}

SpriteLibrary::SpriteLibrary(Platform::Resources& resources) : _resources(resources) {
    RegisterPictureLoader(resources);
}

std::optional<Platform::Ui::Sprite> SpriteLibrary::Find(std::string_view logicalPath) {
    try {
        // Without graphics nothing draws the picture: its size is all a sprite needs.
        if (!Platform::UiTextures::HasGraphics())
            return Platform::UiTextures::SpriteOf(std::string(logicalPath), *_resources.Load<Platform::ImageSize>(logicalPath));
        const auto image = _resources.Load<Platform::Image>(logicalPath);
        return Platform::UiTextures::SpriteOf(std::string(logicalPath), *image);
    } catch (const std::exception& fault) {
        // emplace reports true only for a path not yet in the set, so repeated requests for it log
        // one warning.
        if (_warned.emplace(logicalPath).second)
            Platform::Log::Warning(std::string("SpriteLibrary: no picture for \"") + std::string(logicalPath) +
                                   "\": " + fault.what());
        return std::nullopt;
    }
}

} // namespace Game::Services
