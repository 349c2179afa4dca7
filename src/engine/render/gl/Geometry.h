#pragma once

#include "engine/render/gl/GlObject.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace Reelmoor {

// Indexed triangles on the graphics device.
class Geometry {
public:
    // One field of a vertex. The shader reads them all as floats, at locations 0, 1, 2... in the order given.
    struct Attribute {
        enum Type { Float, UnitByte /* 0 to 1 */, SignedUnitByte /* -1 to 1 */, Byte /* 0 to 255 */ };

        Type type;
        int components;
        std::size_t offset;
    };

    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    // Upload(std::as_bytes(std::span(vertices)), indices). It may be called again every frame.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    // Indices that fit in 16 bits take half the room.
    void Upload(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices);

    // With the shader and state in use.
    void Draw() const { Draw(0, indexCount); }
    void Draw(std::size_t firstIndex, std::size_t count) const;

private:
    GlObject layout{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer}, indexBuffer{GlObject::Kind::Buffer};
    std::size_t indexCount = 0;
    bool shortIndices = false;

    void Send(std::span<const std::byte> vertices, std::span<const std::byte> indices, std::size_t count);
};

} // namespace Reelmoor
