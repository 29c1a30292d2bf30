#pragma once

#include <nlohmann/json.hpp>

// Server records keep the order their keys arrived in, so debug output and
// form bodies built from them read as the server wrote them.
using Json = nlohmann::ordered_json;
