#pragma once
// Meshes stored as files (".mesh", JSON text), such as the lava pools the level tools export:
//
//   { "format": "runner-mesh", "version": 1, "name": "lava_mesh_3",
//     "vertices": [[x, y, z], ...],
//     "normals":  [[x, y, z], ...],      one per vertex, or [] (optional)
//     "uv":       [[u, v], ...],         one per vertex, or [] (optional)
//     "subMeshes": [[i0, i1, i2, ...], ...] }   at least one; three indices per triangle
//
// Numbers are written in their shortest form that reads back as the same float, so a mesh
// written and read again is equal to the original. Unknown fields are errors. Every error is a
// MeshFileError naming the file and the field: "assets/meshes/lava_mesh_3.mesh: subMeshes[1][7]:
// vertex index 40 is outside the 24 vertices".

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/mesh.h"
#include "platform/resources/resources.h"

namespace Platform {

class MeshFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value of the "format" field of every mesh file.
inline constexpr std::string_view MeshFileFormat = "runner-mesh";
/// The only version this code reads and writes.
inline constexpr int MeshFileVersion = 1;
/// The extension of mesh files, tried by the resource loader.
inline constexpr std::string_view MeshFileExtension = ".mesh";

/// The mesh in `document`; `file` names it in messages.
Mesh ParseMeshFile(const nlohmann::json& document, std::string_view file);
/// Reads, parses and checks a mesh file.
Mesh LoadMeshFile(const std::filesystem::path& file);

/// The text of `mesh` as a mesh file: one vertex or sub-mesh per line, ending in a newline.
std::string WriteMeshText(const Mesh& mesh);
/// Writes `mesh` to `file` (through a temporary file beside it, renamed into place, so a failed
/// write leaves the old file whole). Throws MeshFileError naming the file when it can't write.
void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file);

/// Registers the loader of Mesh (kind "mesh", extension ".mesh").
void RegisterMeshLoader(Resources& resources);

} // namespace Platform
