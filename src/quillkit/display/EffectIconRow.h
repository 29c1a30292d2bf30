#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The row of status icons above a fighter: one bobbing picture "chImage/<key>.png"
// for every status whose last value is 1. ShowEffectIcon builds it.
class EffectIconRow : public engine::Node {
public:
    static constexpr float kIconGap = 27;

    void init() override;
    [[nodiscard]] const char* className() const override { return "EffectIconRow"; }

    // Status key to 1 or 0. A 0 blinks that key's icon away; any other value
    // rebuilds the row from the stored values.
    void updateImages(const Json& statuses);

    // Each key's last value, in the order the keys first came.
    std::vector<std::pair<std::string, int>> dataArray;
    std::map<std::string, std::shared_ptr<engine::Node>> icons;

private:
    void store(const std::string& key, int value);
    void rebuild();
    [[nodiscard]] static bool isPlainWord(const std::string& key);   // letters, digits and underscores
};
