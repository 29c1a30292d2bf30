#pragma once

#include <string>
#include <string_view>

namespace fakeserver {

// MD5 digests as 32 lower-case hexadecimal characters, straight from OpenSSL's EVP interface.
class Md5 {
public:
    [[nodiscard]] static std::string hex(std::string_view text);
};

} // namespace fakeserver
