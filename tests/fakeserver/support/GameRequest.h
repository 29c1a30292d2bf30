#pragma once

#include <string>
#include <utility>
#include <vector>

// A game-API request body as a correct client builds it: the caller's parameters, then the seven
// common parameters in order, every key and value percent-encoded. Fields can be spoilt one by one.
struct GameRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string path = "/main/sync";
    Pairs params;
    std::string token;
    std::string pfid = "srv";           // the chosen server's pfid, sent as _pfid
    std::string sid = "1";
    std::string verb;
    std::string verr = "7";
    std::string chid;
    std::string time = "1700000000";
    std::string channelPfid = "vkdev";  // mixed into _ak
    std::string requestSalt;
    std::string ak;                     // empty: computed

    [[nodiscard]] Pairs pairs() const;
    [[nodiscard]] std::string body() const;
    [[nodiscard]] static std::string encode(const Pairs& pairs);
};
