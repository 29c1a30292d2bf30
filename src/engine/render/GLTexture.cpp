/*
 * Owns one GL texture name, allocates its storage at construction and later overwrites rectangles
 * of it in place. Its size is fixed from then on.
 */
#include "engine/render/GLTexture.h"

#include <epoxy/gl.h>

#include "engine/render/Image.h"

namespace engine {

GLTexture::GLTexture(int width, int height, bool premultiplied, bool flippedY, const uint8_t* rgba,
                     std::weak_ptr<const void> context)
    : Texture(width, height, premultiplied, flippedY), m_context(std::move(context))
{
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, without which
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A null rgba reserves storage with undefined contents, as GLRenderTarget does for its colour
    // buffer.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GLTexture::~GLTexture()
{
    if (!m_context.expired())
        glDeleteTextures(1, &m_name);
}

void GLTexture::update(int x, int y, const Image& pixels)
{
    // A rectangle that sticks out is dropped whole, not clipped: 8 pixels at x = 60 in a 64 wide
    // texture change nothing.
    if (pixels.empty() || x < 0 || y < 0 || x + pixels.width() > width() || y + pixels.height() > height())
        return;
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width(), pixels.height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace engine
