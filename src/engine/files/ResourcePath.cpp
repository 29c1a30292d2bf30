#include "engine/files/ResourcePath.h"

namespace engine {

bool ResourcePath::isSafeRelative(std::string_view path)
{
    if (path.empty() || path.front() == '/')
        return false;
    for (const char c : path) {
        // A backslash is a separator on some systems; a colon starts a scheme
        // ("http:", "file:") or a drive ("C:"); control bytes have no place in a name.
        if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (path.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

} // namespace engine
