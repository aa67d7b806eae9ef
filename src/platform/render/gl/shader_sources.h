#pragma once
// GLSL 3.30 sources of the renderer's shaders. Every program shares one vertex layout:
// attributes 0-3 are the mesh's position, normal, texture coordinate and colour; 4-7 the
// columns of the instance's world matrix; 8 the instance colour ("_Color" or its override); 9-11
// the columns of the matrix that carries normals.
// The per-frame values come from the uniform block "Frame" at binding FrameBlockBinding.

#include <string>

#include "platform/render/shader_kind.h"

namespace Platform::Gl {

inline constexpr unsigned PositionAttribute = 0;
inline constexpr unsigned NormalAttribute = 1;
inline constexpr unsigned UvAttribute = 2;
inline constexpr unsigned ColorAttribute = 3;
inline constexpr unsigned InstanceMatrixAttribute = 4;
inline constexpr unsigned InstanceMatrixColumns = 4;
inline constexpr unsigned InstanceColorAttribute = 8;
inline constexpr unsigned InstanceNormalAttribute = 9;
inline constexpr unsigned InstanceNormalColumns = 3;
inline constexpr unsigned FrameBlockBinding = 0;
inline constexpr const char* FrameBlockName = "Frame";

struct ShaderSource {
    std::string vertex;
    std::string fragment;
};

ShaderSource SourceOf(ShaderKind kind);

} // namespace Platform::Gl
