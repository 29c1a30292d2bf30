#pragma once

#include "engine/core/Node.h"
#include "engine/progress/ProgressTimer.h"

#include <memory>

// A horizontal bar over its background picture; the caller sets the percentage
// of `progress`. creaeProgress builds it.
class ProgressBar : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "ProgressBar"; }

    std::shared_ptr<engine::ProgressTimer> progress;
};
