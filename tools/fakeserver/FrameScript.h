#pragma once

#include "Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fakeserver {

// One scripted push-socket write: a frame (or several merged into one write), optionally with a
// false length field, cut into chunks written `gap` seconds apart, and optionally followed by a close.
struct FrameScript {
    std::optional<uint32_t> type;        // none: a close (or pause) without a frame
    std::string body;                    // JSON text of "body", or "raw" verbatim; empty: a length-8 frame
    std::optional<uint32_t> length;      // the header's length field; default 8 + body size
    double delay = 0.0;                  // seconds after the trigger, or after the previous frame of a list
    std::vector<size_t> split;           // chunk sizes; the rest of the bytes form the last chunk
    double gap = 0.05;                   // seconds between chunks
    std::vector<FrameScript> merged;     // frames written back to back in one write
    bool close = false;                  // close the connection after the write

    [[nodiscard]] static FrameScript fromJson(const Json& value, std::string_view where);
    [[nodiscard]] static std::vector<FrameScript> listFromJson(const Json& value, std::string_view where);
    [[nodiscard]] static FrameScript simple(uint32_t type, std::string body);

    [[nodiscard]] std::string bytes() const;
    // One record per frame written: type, length field and body.
    [[nodiscard]] Json describe() const;
};

} // namespace fakeserver
