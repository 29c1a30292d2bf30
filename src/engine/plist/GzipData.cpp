/*
 * Recognises gzip and zlib data by its first two bytes and unpacks it in memory. Unpacking runs
 * zlib over a fixed chunk, collects the pieces, and yields a result only if the stream reached its
 * end within the limit.
 */
#include "engine/plist/GzipData.h"

#include <zlib.h>

namespace engine {

bool GzipData::isCompressed(const std::vector<unsigned char>& bytes)
{
    if (bytes.size() < 2)
        return false;
    // For example, 0x78 0x9c passes the zlib test below: the low nibble is 8, the high nibble 7,
    // and 0x789c = 30876 = 31 * 996.
    if (bytes[0] == 0x1f && bytes[1] == 0x8b)
        return true;
    // A zlib header: deflate method, small window, check bits valid.
    return (bytes[0] & 0x0f) == 8 && (bytes[0] >> 4) <= 7 && ((bytes[0] << 8) | bytes[1]) % 31 == 0;
}

std::optional<std::vector<unsigned char>> GzipData::inflate(const std::vector<unsigned char>& bytes, size_t limit)
{
    z_stream stream{};
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK)           // 32: detect gzip or zlib headers
        return std::nullopt;
    std::vector<unsigned char> out;
    unsigned char chunk[16384];
    stream.next_in = const_cast<unsigned char*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        if (out.size() > limit) {
            status = Z_MEM_ERROR;
            break;
        }
        // A full chunk may leave output pending inside zlib even with no input left, so only a
        // partly filled one proves the data ran out.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            status = Z_DATA_ERROR;                               // the stream ended early
            break;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

} // namespace engine
