/*
 * Turns a built draw list into OpenGL calls. BeginFrame uploads the camera and light values and
 * forgets the remembered GL state; it has to run before each Draw. Draw then walks the batches and
 * changes program, material, flags and vertex array only where they differ from what it last set.
 * Meshes and textures come from caches and are uploaded when their copy is stale. Construction,
 * drawing and destruction all need the GL context to be current.
 */
#include "platform/render/gl/batch_drawer.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "platform/render/gl/shader_sources.h"
#include "platform/render/renderer.h"

namespace Platform::Gl {
namespace {

constexpr std::uint8_t WhiteByte = 255;
// Stride and offsets are taken from the struct itself, so they follow a change of its layout.
constexpr GLsizei InstanceStride = sizeof(InstanceData);
constexpr std::size_t InstanceColorOffset = offsetof(InstanceData, color);
constexpr std::size_t InstanceNormalOffset = offsetof(InstanceData, normalMatrix);
// The attribute reads three floats of a normal column, although the columns lie four floats apart.
constexpr int NormalColumnFloats = 3;
constexpr int FloatsPerColumn = 4;
constexpr std::uint32_t IndicesPerTriangle = 3;

// The "Frame" uniform block, std140.
struct FrameBlock {
    // Each member is a whole number of 16-byte units, so std140 adds no padding: three matrices of
    // 64 bytes and seven vectors of 16 make 304. New members must keep to this and match the order
    // in the shaders' block.
    std::array<float, 16> view;
    std::array<float, 16> projection;
    std::array<float, 16> viewProjection;
    std::array<float, 4> cameraPosition;
    std::array<float, 4> cameraRight;
    std::array<float, 4> cameraUp;
    std::array<float, 4> toLight;
    std::array<float, 4> lightColor;
    std::array<float, 4> ambientColor;
    std::array<float, 4> time;
};

std::array<float, 4> Vec4(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
std::array<float, 4> Vec4(Color c) { return {c.r, c.g, c.b, c.a}; }

// While a buffer is bound, GL reads the pointer argument as a byte offset into it.
const void* ByteOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// The attribute records the buffer bound to GL_ARRAY_BUFFER at this moment, so the instance buffer
// must be bound first. The divisor of 1 advances it once per instance instead of once per vertex.
void PointInstanceAttribute(GLuint attribute, int floats, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, InstanceStride, ByteOffset(offset));
    glVertexAttribDivisor(attribute, 1);
}

} // namespace

BatchDrawer::BatchDrawer() {
    // Programs are stored in the order of the enum's values, because Draw uses the shader kind as
    // the index.
    for (int kind = 0; kind < ShaderKindCount; ++kind)
        _programs.push_back(std::make_unique<Program>(static_cast<ShaderKind>(kind)));
    _whiteTexture = std::make_shared<Texture2D>(1, 1);
    _whiteTexture->name = "White";
    const std::array<std::uint8_t, 4> white{WhiteByte, WhiteByte, WhiteByte, WhiteByte};
    _whiteTexture->SetBytes(white);
    glGenBuffers(1, &_instanceBuffer);
    glGenBuffers(1, &_frameBuffer);
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer);
    // Reserves the storage only; BeginFrame fills it.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
}

BatchDrawer::~BatchDrawer() {
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteBuffers(1, &_frameBuffer);
}

void BatchDrawer::BeginFrame(const Camera& camera, const RenderEnvironment& environment) {
    _meshes.Sweep();
    _textures.Sweep();
    _boundProgram = nullptr;
    _boundMaterial = nullptr;
    _boundVertexArray = 0;
    // An empty optional equals neither true nor false, so the first batch sets each flag whatever
    // other code left in the context.
    _blending.reset();
    _culling.reset();
    _depthWrites.reset();
    _mirrored.reset();

    FrameBlock block{};
    block.view = camera.worldToCameraMatrix().m;
    block.projection = camera.projectionMatrix().m;
    block.viewProjection = camera.viewProjectionMatrix().m;
    block.cameraPosition = Vec4(camera.position, 1.0f);
    block.cameraRight = Vec4(camera.right());
    block.cameraUp = Vec4(camera.up());
    // The environment gives the direction in which the light travels; the block holds the opposite
    // one, at unit length.
    block.toLight = Vec4((-environment.lightDirection).normalized());
    block.lightColor = Vec4(environment.lightColor);
    block.ambientColor = Vec4(environment.ambientColor);
    block.time = {environment.time, 0.0f, 0.0f, 0.0f};
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &block);
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBlockBinding, _frameBuffer);
}

GLuint BatchDrawer::TextureHandle(const std::shared_ptr<Texture2D>& texture) {
    // A missing texture becomes the white one, so a sampler is not left with the texture of an
    // earlier draw.
    const std::shared_ptr<Texture2D>& source = texture ? texture : _whiteTexture;
    auto lookup = _textures.Acquire(source);
    if (lookup.stale) lookup.gpu.Upload(*source);
    return lookup.gpu.handle();
}

// Acts on the program in use, so Draw must have selected it. Where slot and value differ in type
// the value is adapted: a number of 0.5 fills all four components of a vector, and a colour gives
// a float slot its red.
void BatchDrawer::SetUniform(const UniformSlot& slot, const PropertyValue& value) {
    switch (slot.type) {
    case GL_FLOAT: glUniform1f(slot.location, value.type == PropertyType::Float ? value.number : value.color.r); break;
    case GL_FLOAT_VEC4: {
        Color color = value.type == PropertyType::Color ? value.color
                                                        : Color(value.number, value.number, value.number, value.number);
        glUniform4f(slot.location, color.r, color.g, color.b, color.a);
        break;
    }
    case GL_SAMPLER_2D:
        // The unit is selected before the handle is fetched, because fetching may upload, and an
        // upload that binds its texture then touches this unit alone. The bind that follows has
        // the last word.
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot.textureUnit));
        glBindTexture(GL_TEXTURE_2D, TextureHandle(value.type == PropertyType::Texture ? value.texture : nullptr));
        break;
    default: break;
    }
}

// Every uniform of the program from the material, falling back to the shader's defaults, so no
// value lingers from the previous material.
void BatchDrawer::ApplyMaterial(const Program& program, const Material& material) {
    const PropertySet& defaults = GetShaderInfo(program.kind()).defaults;
    // Used when neither the material nor the shader's defaults know the uniform.
    static const PropertyValue zero{};
    for (const UniformSlot& slot : program.uniforms()) {
        const PropertyValue* value = material.properties().Find(slot.id);
        if (value == nullptr) value = defaults.Find(slot.id);
        SetUniform(slot, value != nullptr ? *value : zero);
    }
    glUniform1f(program.opaqueLocation(), material.isTransparent() ? 0.0f : 1.0f);
}

void BatchDrawer::ApplyOverrides(const Program& program, const PropertySet& block) {
    // Runs after ApplyMaterial and writes just the values in the block; those the program has no
    // uniform for are skipped.
    for (const PropertyValue& value : block.values())
        if (const UniformSlot* slot = program.Find(value.id)) SetUniform(*slot, value);
}

// The buffer only grows, so steady frames reuse its storage instead of reallocating it.
void BatchDrawer::UploadInstances(const DrawList& list) {
    auto batches = list.batches();
    // Batches of one get their data as constant attributes, so a list made only of those needs no
    // upload. Otherwise the whole array goes up, single instances included, so that firstInstance
    // fits the buffer unchanged.
    bool anyInstanced = std::any_of(batches.begin(), batches.end(), [](const DrawBatch& b) { return b.instanceCount > 1; });
    if (!anyInstanced) return;
    auto instances = list.instances();
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    if (instances.size_bytes() > _instanceCapacity) {
        // At least doubles: with a capacity of 1000 bytes a need of 1200 gives 2000, and a need of
        // 5000 gives 5000. The call below drops the old contents, which are rewritten in full
        // anyway.
        _instanceCapacity = std::max(instances.size_bytes(), _instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instanceCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data());
}

void BatchDrawer::BindInstanceArrays(std::uint32_t firstInstance) {
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    // glDrawElementsInstanced takes no first instance, so the start is built into every attribute
    // offset. For firstInstance 3, matrix column 2 begins 3 strides and 32 bytes into the buffer.
    // The pointers are stored in the bound vertex array, so the mesh's own must be bound before
    // the call.
    std::size_t base = static_cast<std::size_t>(firstInstance) * InstanceStride;
    constexpr std::size_t ColumnBytes = FloatsPerColumn * sizeof(float);
    for (unsigned column = 0; column < InstanceMatrixColumns; ++column)
        PointInstanceAttribute(InstanceMatrixAttribute + column, FloatsPerColumn, base + column * ColumnBytes);
    PointInstanceAttribute(InstanceColorAttribute, FloatsPerColumn, base + InstanceColorOffset);
    for (unsigned column = 0; column < InstanceNormalColumns; ++column)
        PointInstanceAttribute(InstanceNormalAttribute + column, NormalColumnFloats,
                               base + InstanceNormalOffset + column * ColumnBytes);
}

// A single object takes its matrix and colour as constant attributes, as a per-object draw.
void BatchDrawer::SetConstantInstance(const InstanceData& instance) {
    for (unsigned column = 0; column < InstanceMatrixColumns; ++column) {
        // An earlier instanced draw may have left the array enabled in this vertex array, and an
        // enabled array takes precedence over the constant value.
        glDisableVertexAttribArray(InstanceMatrixAttribute + column);
        glVertexAttrib4fv(InstanceMatrixAttribute + column, &instance.localToWorld[column * FloatsPerColumn]);
    }
    glDisableVertexAttribArray(InstanceColorAttribute);
    glVertexAttrib4f(InstanceColorAttribute, instance.color.r, instance.color.g, instance.color.b, instance.color.a);
    for (unsigned column = 0; column < InstanceNormalColumns; ++column) {
        glDisableVertexAttribArray(InstanceNormalAttribute + column);
        // Reads four floats, which the padded columns of normalMatrix provide.
        glVertexAttrib4fv(InstanceNormalAttribute + column, &instance.normalMatrix[column * FloatsPerColumn]);
    }
}

void BatchDrawer::SetCapability(std::optional<bool>& current, GLenum capability, bool enabled) {
    // Skips the GL call when the remembered value already matches; an empty one does not match and
    // lets it through.
    if (current == enabled) return;
    current = enabled;
    if (enabled) glEnable(capability);
    else glDisable(capability);
}

void BatchDrawer::SetDepthWrites(bool enabled) {
    if (_depthWrites == enabled) return;
    _depthWrites = enabled;
    glDepthMask(enabled ? GL_TRUE : GL_FALSE);
}

// The game's triangles face where Cross(b - a, c - a) points, which is clockwise on screen; a
// mirroring transform turns that round.
void BatchDrawer::SetMirrored(bool enabled) {
    if (_mirrored == enabled) return;
    _mirrored = enabled;
    glFrontFace(enabled ? GL_CCW : GL_CW);
}

void BatchDrawer::Draw(const DrawList& list, RenderStats& stats) {
    // Runs before the loop, since every instanced batch reads from this one upload.
    UploadInstances(list);
    auto instances = list.instances();
    for (const DrawBatch& batch : list.batches()) {
        const Material& material = *batch.material;
        const Program& program = *_programs[static_cast<std::size_t>(material.shader())];
        const ShaderInfo& info = GetShaderInfo(material.shader());
        if (&program != _boundProgram) {
            glUseProgram(program.handle());
            _boundProgram = &program;
            // Uniform values belong to a program, and this one may still hold those of another
            // material, so the material has to be applied again.
            _boundMaterial = nullptr;
        }
        if (&material != _boundMaterial || batch.usesPropertyBlock) {
            ApplyMaterial(program, material);
            _boundMaterial = &material;
        }
        if (batch.usesPropertyBlock) {
            ApplyOverrides(program, batch.item->propertyBlock);
            // The program now holds this item's overrides. For batches M, M with a block, M, the
            // third applies the material again instead of inheriting them.
            _boundMaterial = nullptr;
        }
        SetCapability(_blending, GL_BLEND, material.isTransparent());
        SetCapability(_culling, GL_CULL_FACE, info.cullBackFaces);
        // Transparent materials leave depth alone even when their shader writes it, so they do not
        // hide what is drawn behind them later.
        SetDepthWrites(info.writesDepth && !material.isTransparent());
        SetMirrored(batch.mirrored);

        auto lookup = _meshes.Acquire(batch.item->mesh);
        if (lookup.stale) {
            lookup.gpu.Upload(*batch.item->mesh);
            // No bind is made here: this relies on Upload leaving the mesh's vertex array bound.
            _boundVertexArray = lookup.gpu.vertexArray();
        }
        if (lookup.gpu.vertexArray() != _boundVertexArray) {
            glBindVertexArray(lookup.gpu.vertexArray());
            _boundVertexArray = lookup.gpu.vertexArray();
        }
        GpuMesh::Range range = lookup.gpu.subMesh(batch.subMesh);
        // Leaves before the counters, so the statistics cover real draw calls only. The state set
        // above stays correctly remembered.
        if (range.indexCount == 0) continue;
        const void* firstIndex = ByteOffset(range.firstIndex * sizeof(std::uint32_t));
        if (batch.instanceCount == 1) {
            SetConstantInstance(instances[batch.firstInstance]);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT, firstIndex);
        } else {
            BindInstanceArrays(batch.firstInstance);
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT, firstIndex,
                                    static_cast<GLsizei>(batch.instanceCount));
        }
        ++stats.drawCalls;
        stats.instances += static_cast<int>(batch.instanceCount);
        // A range of 36 indices drawn with 5 instances counts 12 * 5 = 60 triangles.
        stats.triangles += static_cast<int>(range.indexCount / IndicesPerTriangle * batch.instanceCount);
    }
    // Unbinding keeps later GL code from altering the last mesh's vertex array. The remembered
    // program and vertex array are not cleared here; BeginFrame does that before the next Draw.
    glBindVertexArray(0);
    glUseProgram(0);
}

} // namespace Platform::Gl
