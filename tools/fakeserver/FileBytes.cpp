/*
 * Reads a file's bytes unchanged into a string.
 */
#include "FileBytes.h"

#include <fstream>
#include <sstream>

namespace fakeserver {

std::optional<std::string> FileBytes::read(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // Streaming zero characters sets the failure bit, so an empty file must skip it to count as
    // readable.
    if (in.peek() != std::ifstream::traits_type::eof() && !(text << in.rdbuf()))
        return std::nullopt;
    return std::move(text).str();
}

} // namespace fakeserver
