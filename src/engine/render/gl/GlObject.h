#pragma once

#include <utility>

namespace Reelmoor {

// Owns the name of one GL object. Caches may outlast the context, whose end has then freed it already.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept
    {
        std::swap(kind, other.kind);
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

} // namespace Reelmoor
