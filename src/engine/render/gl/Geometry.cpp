/*
 * Keeps vertices and indices in GL buffers and draws ranges of them as triangles. The constructor
 * records the vertex layout once in a vertex array, so Send and Draw need only bind that. Upload
 * must come before Draw, as it fills the buffers and settles the index width that Draw relies on.
 */
#include "engine/render/gl/Geometry.h"

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

namespace Reelmoor {
namespace {

GLenum GlType(Geometry::Attribute::Type type)
{
    using enum Geometry::Attribute::Type;
    return type == Float ? GL_FLOAT : type == SignedUnitByte ? GL_BYTE : GL_UNSIGNED_BYTE;
}

// GL takes a place within a buffer as a pointer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// A software rasteriser transforms on this thread and fills on the others, which sit idle until they are handed
// some work. A phone's tiling GPU would be slowed by the same.
void KeepRasteriserBusy(std::size_t triangles)
{
    constexpr std::size_t batchTriangles = 12000;
    // Shared by all geometries, so small draws add up: of three draws of 5000 triangles, the third
    // reaches 15000 and flushes.
    static std::size_t waiting = 0;
    waiting += triangles;
    if (waiting >= batchTriangles && gl::IsSoftware()) {
        glFlush();
        waiting = 0;
    }
}

} // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
{
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (GLuint location = 0; const auto& [type, components, offset] : attributes) {
        // Unit bytes are scaled on reading, so an unsigned 255 reaches the shader as 1; other
        // bytes keep their value as a float.
        const bool isUnit = type == Attribute::UnitByte || type == Attribute::SignedUnitByte;
        glEnableVertexAttribArray(location);
        // Captures the vertex buffer bound at this moment. Locations count up from 0 in the order
        // of the list, which the shader's inputs must match.
        glVertexAttribPointer(location++, components, GlType(type), isUnit, GLsizei(vertexSize), BufferOffset(offset));
    }
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    shortIndices = false;
    Send(vertices, std::as_bytes(indices), indices.size());
}

void Geometry::Upload(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices)
{
    shortIndices = true;
    Send(vertices, std::as_bytes(indices), indices.size());
}

void Geometry::Send(std::span<const std::byte> vertices, std::span<const std::byte> indices, std::size_t count)
{
    // A first upload is taken as lasting; one that replaces indices hints that the contents change
    // often.
    const GLenum usage = indexCount == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size()), vertices.data(), usage);
    // Lands in this geometry's index buffer through the vertex array bound above; without that it
    // would overwrite another's.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size()), indices.data(), usage);
    indexCount = count;
}

void Geometry::Draw(std::size_t firstIndex, std::size_t count) const
{
    if (count == 0)
        return;
    glBindVertexArray(layout);
    // The offset is in bytes: starting at index 6 means 12 with short indices and 24 with long
    // ones.
    glDrawElements(GL_TRIANGLES, GLsizei(count), shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * (shortIndices ? sizeof(std::uint16_t) : sizeof(std::uint32_t))));
    ++gl::FrameCounters().drawCalls;
    gl::FrameCounters().triangles += int(count / 3);
    KeepRasteriserBusy(count / 3);
}

} // namespace Reelmoor
