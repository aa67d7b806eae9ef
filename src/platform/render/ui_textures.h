#pragma once
// Pictures for the UI canvas: an Image handed over once under a name becomes a Ui::Sprite that
// shows it whole. While a Renderer exists (a window with graphics) the pixels go to a GL
// texture the first time a name is asked for, and that texture serves the name until the
// renderer goes; headless the sprite has texture 0 (nothing draws it) and the picture's size.
// Main thread only.

#include <string>

#include "platform/render/image.h"
#include "platform/ui/sprite.h"

namespace Platform::UiTextures {

/// The sprite of `image` under `name` (the texture made for the name before, if any).
Ui::Sprite SpriteOf(const std::string& name, const Image& image);
/// Whether pictures become textures: false on a host without graphics, where a sprite needs
/// only its picture's size.
bool HasGraphics();
/// The sprite of a picture of `size` on a host without graphics (texture 0).
Ui::Sprite SpriteOf(const std::string& name, ImageSize size);

/// The renderer's calls: textures can be made from now on; and every texture made is released
/// (before the GL context goes).
void GraphicsCreated();
void GraphicsDestroyed();

} // namespace Platform::UiTextures
