/*
 * Creates and deletes one GL name with the calls that fit its kind. Constructing an object makes
 * the context if there is none yet; destroying one never does.
 */
#include "engine/render/gl/GlObject.h"

#include "engine/render/gl/GlContext.h"

#include <GLES3/gl3.h>

namespace Reelmoor {

GlObject::GlObject(Kind kind) : kind(kind)
{
    gl::EnsureContext();
    switch (kind) {
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
    }
}

GlObject::~GlObject()
{
    // A moved-from object holds 0. Move assignment swaps, so the name it replaces is deleted here
    // when the other object dies.
    if (name == 0 || !gl::HasContext())
        return;
    switch (kind) {
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
    }
}

} // namespace Reelmoor
