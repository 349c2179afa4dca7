/*
 * Draws into a texture through a Binding and reads it back as a bitmap. With smoothing, drawing
 * lands in a multisampled buffer, and the Binding's end resolves it into the texture; until then
 * Picture and Read don't show the new drawing. The constructor, Binding and Read each hand the
 * draw target back, so they can be used between other drawing.
 */
#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Reelmoor {
namespace {

constexpr int SmoothSamples = 4;

GLint BoundFramebuffer()
{
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    return bound;
}

void AttachStorage(GLuint storage, GLenum attachment, GLenum format, int samples, const Texture& sizedLike)
{
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, sizedLike.Width(), sizedLike.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

} // namespace

Framebuffer::Binding::Binding(Framebuffer& target)
    : target(target), previous(BoundFramebuffer()), wasClipped(glIsEnabled(GL_SCISSOR_TEST))
{
    glGetIntegerv(GL_VIEWPORT, viewport);
    // The viewport and the clipping were noted first, since both are changed here and belong to
    // the context, not to a framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled ? target.multisampled->buffer : target.buffer);
    glViewport(0, 0, target.picture.Width(), target.picture.Height());
    glDisable(GL_SCISSOR_TEST);
}

Framebuffer::Binding::~Binding()
{
    // A blit is clipped by the scissor too, so one left on by the drawing would resolve only part
    // of the picture.
    glDisable(GL_SCISSOR_TEST);
    if (target.multisampled) {
        const int width = target.picture.Width(), height = target.picture.Height();
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.buffer);
        // Reads from the multisampled buffer, still bound for reading since the constructor.
        // Resolving samples needs equal rectangles on both sides.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    if (wasClipped)
        glEnable(GL_SCISSOR_TEST);
}

Framebuffer::Framebuffer(int width, int height, bool smooth) : picture(width, height, {.premultiply = false})
{
    const GLint previous = BoundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, buffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.name, 0);
    if (smooth) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace(Multisampled()).buffer);
        AttachStorage(multisampled->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, SmoothSamples, picture);
    }
    // Goes to whichever buffer was bound last, the multisampled one when smoothing. Its sample
    // count must equal the colour's, or the framebuffer is incomplete.
    AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, smooth ? SmoothSamples : 0, picture);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Restored before the throw, so a failure doesn't leave later drawing aimed at this buffer.
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!isComplete)
        throw std::runtime_error(fmt::format("cannot draw a picture of {} x {}", width, height));
}

Bitmap Framebuffer::Read() const
{
    Bitmap bitmap(picture.Width(), picture.Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, buffer);
    glReadPixels(0, 0, bitmap.Width(), bitmap.Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, BoundFramebuffer());
    // GL returns the bottom row first.
    bitmap.FlipVertically();
    for (Bitmap::Pixel& pixel : bitmap.Pixels())
        if (pixel.a != 0 && pixel.a != 255)
            pixel = Bitmap::Pixel::From(pixel.ToColor().Shaded(255.f / float(pixel.a)));
    return bitmap;
}

} // namespace Reelmoor
