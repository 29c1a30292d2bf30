/*
 * Computes the signatures with OpenSSL's MD5, both to sign the fixture's requests and to compare
 * with the server's own code. Each one hashes the joined inputs, cuts a fixed slice from the hex
 * digest and appends the time in clear.
 */
#include "TestSigner.h"

#include <openssl/md5.h>

#include <cstdio>

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"   // the one-shot MD5() differs from the server's EVP use

std::string TestSigner::md5(const std::string& text)
{
    unsigned char digest[MD5_DIGEST_LENGTH];
    MD5(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    char pair[3];
    for (unsigned char byte : digest) {
        // The leading zero matters: 16 bytes must give 32 characters, or the slices would shift.
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

std::string TestSigner::sc(const std::string& udid, const std::string& puid, const std::string& time,
                           const std::string& loginSalt)
{
    // substr() counts from 0, so 11 is the 12th character.
    return md5(udid + puid + time + loginSalt).substr(11, 10) + "_" + time + "_2";
}

std::string TestSigner::ak(const std::string& token, const std::string& requestSalt, const std::string& path,
                           const std::string& time, const std::string& channelPfid, const std::string& serverId)
{
    // Index 7 with 8 characters covers the 8th to the 15th.
    return md5(token + requestSalt + path + time + channelPfid + serverId).substr(7, 8) + "_" + time;
}
