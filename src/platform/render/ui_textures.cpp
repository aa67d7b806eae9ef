/*
 * Keeps one GL texture per picture name and describes pictures as sprites. The registry is shared
 * by all functions here: GraphicsCreated opens it for uploads, and GraphicsDestroyed empties and
 * closes it. In between, the first request for a name uploads and later ones reuse that texture.
 */
#include "platform/render/ui_textures.h"

#include <map>
#include <memory>

#include "platform/render/gl/gpu_texture.h"
#include "platform/render/texture.h"

namespace Platform::UiTextures {

namespace {

struct Registry {
    bool graphics = false;
    std::map<std::string, std::unique_ptr<Gl::GpuTexture>, std::less<>> textures;
};

Registry& Textures() {
    static Registry registry;
    return registry;
}

} // namespace

Ui::Sprite SpriteOf(const std::string& name, ImageSize size) {
    Ui::Sprite sprite;
    sprite.name = name;
    sprite.pixelSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    // Image rows run bottom up, so the picture's top is at v = 1 of the uploaded texture.
    sprite.uvMin = {0.0f, 1.0f};
    sprite.uvMax = {1.0f, 0.0f};
    return sprite;
}

bool HasGraphics() { return Textures().graphics; }

Ui::Sprite SpriteOf(const std::string& name, const Image& image) {
    Ui::Sprite sprite = SpriteOf(name, ImageSize{image.width(), image.height()});
    Registry& registry = Textures();
    // Nothing is stored on this path, so a later call with graphics and pixels can still make the
    // name's texture.
    if (!registry.graphics || image.empty()) return sprite;
    auto found = registry.textures.find(name);
    // A known name keeps its first texture: other pixels passed under it are not uploaded, though
    // pixelSize follows the image given.
    if (found == registry.textures.end()) {
        auto texture = std::make_unique<Gl::GpuTexture>();
        Texture2D pixels(image);
        // Set before the upload, because a Texture2D starts with Repeat, which would let linear
        // filtering blend opposite edges at the border.
        pixels.SetWrap(TextureWrap::Clamp);
        texture->Upload(pixels);
        found = registry.textures.emplace(name, std::move(texture)).first;
    }
    sprite.texture = found->second->handle();
    return sprite;
}

void GraphicsCreated() { Textures().graphics = true; }

void GraphicsDestroyed() {
    Registry& registry = Textures();
    registry.textures.clear();
    registry.graphics = false;
}

} // namespace Platform::UiTextures
