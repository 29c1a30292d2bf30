/*
 * Gives each texture its size, flags and a serial.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
// Starts at 1, since serial 0 marks an untextured draw.
std::atomic<uint64_t> g_nextSerial{1};
}

Texture::Texture(int width, int height, bool premultiplied, bool flippedY)
    : m_width(width), m_height(height), m_premultiplied(premultiplied), m_flippedY(flippedY),
      m_serial(g_nextSerial++)
{
}

} // namespace engine
