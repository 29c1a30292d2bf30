#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fakeserver {

// Cuts whole frames out of a byte stream as they complete. A length below the header size or
// above the limit breaks the stream for good: there is no way to find the next header.
class FrameReader {
public:
    struct Frame {
        uint32_t length = 0;
        uint32_t type = 0;
        std::string body;
    };

    static constexpr uint32_t kMaxLength = 4u * 1024u * 1024u;

    void feed(std::string_view bytes);
    [[nodiscard]] std::optional<Frame> next();
    [[nodiscard]] bool broken() const { return m_broken; }
    [[nodiscard]] uint32_t brokenLength() const { return m_brokenLength; }
    [[nodiscard]] size_t pending() const { return m_buffer.size(); }

private:
    std::string m_buffer;
    bool m_broken = false;
    uint32_t m_brokenLength = 0;
};

} // namespace fakeserver
