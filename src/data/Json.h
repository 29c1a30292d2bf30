#pragma once

#include <nlohmann/json.hpp>

// Server records. Objects keep their keys sorted, so lookups and inserts stay
// logarithmic however many keys a reply holds; no code depends on the order in
// which the server wrote them.
using Json = nlohmann::json;
