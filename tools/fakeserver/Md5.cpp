#include "Md5.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace fakeserver {

std::string Md5::hex(std::string_view text)
{
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1
        || EVP_DigestUpdate(ctx.get(), text.data(), text.size()) != 1
        || EVP_DigestFinal_ex(ctx.get(), digest, &size) != 1)
        throw std::runtime_error("MD5 digest failed");

    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (unsigned int i = 0; i < size; ++i) {
        out.push_back(kDigits[digest[i] >> 4]);
        out.push_back(kDigits[digest[i] & 0x0f]);
    }
    return out;
}

} // namespace fakeserver
