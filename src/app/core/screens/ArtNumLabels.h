#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

// The arena's digit label of its ranking rows, for the screens outside the arena
// that show a rank. The arena installs its maker when it registers its screens;
// until then a plain number label stands in and logs the style it was asked for.
class ArtNumLabels {
public:
    using Maker = std::function<std::shared_ptr<engine::Node>(int style, const std::string& digits)>;

    static void setMaker(Maker maker);            // none: back to the plain label
    [[nodiscard]] static std::shared_ptr<engine::Node> createArtNumLabel(int style, const std::string& digits);
};
