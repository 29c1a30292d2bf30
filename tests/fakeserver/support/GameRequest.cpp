/*
 * Turns the fields into a form body: pairs() adds the common parameters and the signature, and
 * encode() escapes and joins them. Nothing is cached, so a field changed between two calls changes
 * the signature as well.
 */
#include "GameRequest.h"

#include "TestSigner.h"

#include <cctype>
#include <cstdio>

GameRequest::Pairs GameRequest::pairs() const
{
    Pairs all = params;
    // A preset `ak` is sent untouched, which lets a test send a wrong signature.
    const std::string signature = ak.empty() ? TestSigner::ak(token, requestSalt, path, time, channelPfid, sid) : ak;
    all.insert(all.end(), {{"token", token}, {"_pfid", pfid}, {"_sid", sid}, {"_verb", verb}, {"_verr", verr},
                           {"_ak", signature}, {"_chid", chid}});
    return all;
}

std::string GameRequest::body() const
{
    return encode(pairs());
}

std::string GameRequest::encode(const Pairs& pairs)
{
    const auto escape = [](const std::string& text) {
        std::string out;
        // Unsigned, because isalnum() must not get a negative value and %02X must print two
        // digits: byte 0xE4 becomes %E4.
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
                out.push_back(static_cast<char>(c));
            } else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                out += hex;
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [key, value] : pairs)
        body += (body.empty() ? "" : "&") + escape(key) + "=" + escape(value);
    return body;
}
