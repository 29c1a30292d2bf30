#pragma once

#include <nlohmann/json.hpp>

namespace fakeserver {

// Replies keep the key order of the case files, as a real server's encoder would.
using Json = nlohmann::ordered_json;

} // namespace fakeserver
