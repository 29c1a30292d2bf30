#pragma once

#include "Json.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fakeserver {

// A form body read from its raw bytes, whatever content type came with it: the pairs in the order
// sent, percent-decoded with '+' as a space, plus every encoding fault found on the way.
class FormBody {
public:
    using Pair = std::pair<std::string, std::string>;

    [[nodiscard]] static FormBody parse(std::string_view raw);

    [[nodiscard]] const std::vector<Pair>& pairs() const { return m_pairs; }
    [[nodiscard]] bool has(std::string_view key) const;
    [[nodiscard]] std::string value(std::string_view key) const;   // first occurrence; "" when absent
    [[nodiscard]] const std::vector<std::string>& problems() const { return m_problems; }
    [[nodiscard]] Json toJson() const;                               // [[key, value], ...]

private:
    std::string decode(std::string_view part, std::string_view where);

    std::vector<Pair> m_pairs;
    std::vector<std::string> m_problems;
};

} // namespace fakeserver
