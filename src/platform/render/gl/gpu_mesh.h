#pragma once
// A mesh in GPU buffers: interleaved vertices, all sub-meshes' indices in one buffer, and the
// vertex array that binds them to the shared attribute layout.

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/render/mesh.h"

namespace Platform::Gl {

class GpuMesh {
public:
    struct Range {
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    GpuMesh() = default;
    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Copies the mesh into the buffers, making them on first use.
    void Upload(const Mesh& mesh);

    GLuint vertexArray() const { return _vertexArray; }
    Range subMesh(int index) const;

private:
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    std::vector<Range> _ranges;
    std::vector<float> _staging;
    std::vector<std::uint32_t> _indexStaging;
};

} // namespace Platform::Gl
