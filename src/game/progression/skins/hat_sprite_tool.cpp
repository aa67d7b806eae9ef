/*
 * Renders hat and emoji models, JSON trees of primitive meshes, to square PNG pictures.
 * RunHatSpriteTool reads the arguments, opens an offscreen window and calls RenderFolder for the
 * hats, then the emojis. For each file AddNode gathers render items and world bounds into a Model,
 * and RenderModel places the camera by those bounds and reads the pixels back. The first model
 * that fails ends the run; pictures written before it stay.
 */
#include "game/progression/skins/hat_sprite_tool.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/matrix4x4.h"
#include "platform/math/quaternion.h"
#include "platform/render/camera.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/image.h"
#include "platform/render/material.h"
#include "platform/render/render_item.h"
#include "platform/render/render_target.h"
#include "platform/render/renderer.h"
#include "platform/resources/json_document.h"
#include "platform/window/window.h"

namespace Game::Tools {

namespace {

constexpr int DefaultSize = 256;
constexpr float FieldOfView = 30.0f;
// The camera looks at a hat a little from above and from its front (+z, the way the hero
// faces), a little from the left; at an emoji (made facing -z) from straight ahead.
constexpr float CameraPitch = 18.0f;
// Half a turn, to look back at the +z front, plus 20 degrees to the side.
constexpr float HatCameraYaw = 200.0f;
constexpr float EmojiCameraYaw = 0.0f;
constexpr float EmojiCameraPitch = 0.0f;
// The model's bounding sphere fills this share of the picture's height.
constexpr float Fill = 0.9f;
// For std::tan, which takes radians; the angles given to Quaternion::Euler stay in degrees.
constexpr float Degrees = 3.14159265f / 180.0f;

// The bounds start inside out, min at the largest float and max at the lowest, so the first vertex
// replaces both. Without a vertex they mean nothing.
struct Model {
    std::vector<Platform::RenderItem> items;
    Platform::Vector3 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::max()};
    Platform::Vector3 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::max()};
};

// A missing key gives the fallback, but a key that is present must hold exactly three numbers or
// it throws.
Platform::Vector3 ReadVector(const nlohmann::json& node, const char* key, Platform::Vector3 fallback) {
    const auto found = node.find(key);
    if (found == node.end()) return fallback;
    if (!found->is_array() || found->size() != 3) throw std::invalid_argument(std::string(key) + " must be [x, y, z]");
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>()};
}

// Walks the tree depth first, handing each node's world matrix to its children. Below an unrotated
// parent at y = 1 with scale 2, a child at y = 0.5 lands at 1 + 2 x 0.5 = 2.
void AddNode(const nlohmann::json& node, const Platform::Matrix4x4& parent, Model& model) {
    const Platform::Vector3 position = ReadVector(node, "position", Platform::Vector3::zero());
    const Platform::Vector3 rotation = ReadVector(node, "rotation", Platform::Vector3::zero());
    const Platform::Vector3 scale = ReadVector(node, "scale", Platform::Vector3::one());
    const Platform::Matrix4x4 world = parent * Platform::Matrix4x4::TRS(position, Platform::Quaternion::Euler(rotation), scale);
    std::shared_ptr<Platform::Mesh> mesh;
    // A new material for each node, so a colour set on one does not reach its children or
    // siblings.
    auto material = std::make_shared<Platform::Material>(Platform::ShaderKind::Lit);
    const nlohmann::json components = node.value("components", nlohmann::json::array());
    for (const auto& component : components) {
        const std::string type = component.at("type").get<std::string>();
        const nlohmann::json fields = component.value("fields", nlohmann::json::object());
        if (type == "MeshFilter") {
            mesh = std::make_shared<Platform::Mesh>(Platform::PrimitiveMesh(fields.at("mesh").get<std::string>()));
        } else if (type == "MeshRenderer") {
            if (auto color = fields.find("color"); color != fields.end())
                material->SetColor("_Color", {color->value("r", 1.0f), color->value("g", 1.0f), color->value("b", 1.0f),
                                              color->value("a", 1.0f)});
            // Kept in a local because items() only refers to the object, which must outlive the
            // loop.
            const nlohmann::json floats = fields.value("floats", nlohmann::json::object());
            for (const auto& [name, value] : floats.items()) material->SetFloat(name, value.get<float>());
        } else {
            // Refused rather than skipped, as the picture would otherwise lack a part without
            // notice.
            throw std::invalid_argument("a sprite model holds primitives only, not a " + type + " component");
        }
    }
    // Done after the loop, so MeshFilter and MeshRenderer may come in either order. A node without
    // a mesh adds no item but still moves its children.
    if (mesh) {
        Platform::RenderItem& item = model.items.emplace_back();
        item.mesh = mesh;
        item.materials.SetShared(material);
        item.localToWorld = world;
        for (const Platform::Vector3& vertex : mesh->vertices()) {
            const Platform::Vector3 point = world.MultiplyPoint3x4(vertex);
            model.min = Platform::Vector3::Min(model.min, point);
            model.max = Platform::Vector3::Max(model.max, point);
        }
    }
    const nlohmann::json children = node.value("children", nlohmann::json::array());
    for (const auto& child : children) AddNode(child, world, model);
}

// Degrees; initialised by position, pitch before yaw.
struct View {
    float pitch;
    float yaw;
};

// Frames the sphere around the bounds. For a radius of 1 the distance is 1 / tan(15 degrees) /
// 0.9, about 4.15; the half height seen there is 1 / 0.9, of which the radius takes 0.9. The clip
// planes, at about 0.41 and 16.6, leave the sphere (3.15 to 5.15) well inside.
Platform::Image RenderModel(Platform::Renderer& renderer, const Model& model, int size, View view) {
    const Platform::Vector3 centre = (model.min + model.max) * 0.5f;
    // The lower limit keeps the distance, and with it both clip planes, above zero for a model
    // whose vertices all coincide.
    const float radius = std::max((model.max - model.min).magnitude() * 0.5f, 0.01f);
    const float distance = radius / std::tan(FieldOfView * 0.5f * Degrees) / Fill;
    Platform::Camera camera;
    camera.fieldOfView = FieldOfView;
    camera.nearClipPlane = distance * 0.1f;
    camera.farClipPlane = distance * 4.0f;
    camera.rotation = Platform::Quaternion::Euler(view.pitch, view.yaw, 0.0f);
    // Steps back from the centre along the viewing direction, so the model stays in the middle at
    // any pitch and yaw.
    camera.position = centre - camera.rotation * Platform::Vector3::forward() * distance;
    // Alpha 0, so that the picture is clear where the model does not cover it.
    camera.backgroundColor = {0.0f, 0.0f, 0.0f, 0.0f};
    std::vector<const Platform::RenderItem*> items;
    for (const Platform::RenderItem& item : model.items) items.push_back(&item);
    Platform::RenderTarget target({size, size});
    renderer.Render(camera, items, target);
    return renderer.ReadPixels(target);
}

// Returns the number of pictures written, or -1 once a model has failed and its message is out. A
// missing models folder counts as 0, not as a failure.
int RenderFolder(Platform::Renderer& renderer, const std::filesystem::path& models, const std::filesystem::path& output,
                 int size, View view, std::string_view only, std::ostream& out, std::ostream& errors) {
    if (!std::filesystem::is_directory(models)) return 0;
    std::filesystem::create_directories(output);
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(models))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // The directory iterator promises no order; sorting keeps the output, and which faulty file is
    // met first, the same on each run.
    std::sort(files.begin(), files.end());
    int written = 0;
    for (const auto& file : files) {
        const std::string name = file.stem().string();
        // Compares the whole file name without its extension. A name that matches nothing gives a
        // count of 0 and no error.
        if (!only.empty() && name != only) continue;
        try {
            Model model;
            AddNode(Platform::ReadJsonFile(file), Platform::Matrix4x4::identity(), model);
            // Also keeps the untouched inside-out bounds away from RenderModel.
            if (model.items.empty()) throw std::invalid_argument("the model has no mesh");
            const auto picture = output / (name + ".png");
            Platform::WritePng(RenderModel(renderer, model, size, view), picture);
            out << picture.string() << "\n";
            ++written;
        } catch (const std::exception& fault) {
            errors << file.string() << ": " << fault.what() << "\n";
            return -1;
        }
    }
    return written;
}

} // namespace

// Returns 0 on success, 1 when opening or rendering fails and 2 for bad arguments. An option given
// last without its value falls through to the usage message, and a repeated option takes its last
// value.
int RunHatSpriteTool(std::span<const std::string_view> arguments, std::string_view defaultAssets, std::ostream& out,
                     std::ostream& errors) {
    std::filesystem::path assets(defaultAssets);
    int size = DefaultSize;
    std::string_view only;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--assets" && hasValue) {
            assets = arguments[++i];
        } else if (argument == "--size" && hasValue) {
            const std::string_view value = arguments[++i];
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
            // The end is compared too, because from_chars stops at the first character that does
            // not fit: "64px" would otherwise pass as 64.
            if (error != std::errc{} || end != value.data() + value.size() || size < 16 || size > 2048) {
                errors << "--size: expected a whole number of pixels from 16 to 2048, not \"" << value << "\"\n";
                return 2;
            }
        } else if (argument == "--only" && hasValue) {
            only = arguments[++i];
        } else {
            errors << "usage: runner-hat-sprites [--assets DIR] [--size PIXELS] [--only NAME]\n";
            return 2;
        }
    }
    try {
        Platform::WindowOptions options;
        options.offscreen = true;
        options.width = size;
        options.height = size;
        // Declared before the renderer, so it is destroyed after it.
        auto window = Platform::OpenWindow(options);
        Platform::Renderer renderer(*window);
        const int hats = RenderFolder(renderer, assets / "hats" / "HiPoly", assets / "hats" / "Sprites", size,
                                     View{CameraPitch, HatCameraYaw}, only, out, errors);
        // RenderFolder has already written the message, so only the exit code is left to give; the
        // emojis are not started.
        if (hats < 0) return 1;
        const int emojis = RenderFolder(renderer, assets / "emojis" / "models", assets / "emojis", size,
                                       View{EmojiCameraPitch, EmojiCameraYaw}, only, out, errors);
        if (emojis < 0) return 1;
        out << hats << " hat sprites and " << emojis << " emoji sprites written.\n";
    } catch (const std::exception& fault) {
        // Reached by faults outside a single model, such as a window that does not open or an
        // output folder that cannot be created.
        errors << "runner-hat-sprites: " << fault.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Game::Tools
