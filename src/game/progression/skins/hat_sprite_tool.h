#pragma once
// The designers' sprite renderer for hats and emojis (`runner-hat-sprites`): every model
// template in assets/hats/HiPoly/<Name>.json is drawn offscreen under a fixed light and camera
// and written as assets/hats/Sprites/<Name>.png; every template in assets/emojis/models/ as
// assets/emojis/<Name>.png. The models are object templates of primitives (MeshFilter,
// MeshRenderer with a colour and floats, nested transforms); anything else in them is refused
// naming the file. The pictures are square with a transparent background, the model framed by
// its bounds so that every sprite fills its picture alike.
//
//   runner-hat-sprites [--assets DIR] [--size PIXELS] [--only NAME]
//
// Needs graphics: it renders through SDL's offscreen driver, so no display is needed.

#include <ostream>
#include <span>
#include <string_view>

namespace Game::Tools {

int RunHatSpriteTool(std::span<const std::string_view> arguments, std::string_view defaultAssets, std::ostream& out,
                     std::ostream& errors);

} // namespace Game::Tools
