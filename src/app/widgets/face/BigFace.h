#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/layout/TimelinePlayer.h"

#include <memory>

// The big art of a record, shown at 1.25 (mirrored with `fx` 1); its content
// size is the unscaled figure, which sits at its centre. The figure's parts
// tagged 101 and 102 show unless asked off with exactly false; 201 and 202 only
// while APPSTORE_CHECK is set; 301 while it is set, else when asked on.
class BigFace : public engine::Node {
public:
    static constexpr float kScale = 1.25f;
    static constexpr int kTag101 = 101, kTag102 = 102, kTag201 = 201, kTag202 = 202, kTag301 = 301;

    BigFace(Json show101And102, Json show301)
        : m_show101And102(std::move(show101And102)), m_show301(std::move(show301))
    {
    }
    [[nodiscard]] const char* className() const override { return "BigFace"; }

    // Apply the visibility rules to the figure again.
    void show101And102();
    void show301();

    std::shared_ptr<engine::Node> figure;
    std::shared_ptr<engine::TimelinePlayer> timeline;   // the layout's; null for a flat picture
    bool fromLayout = false;

private:
    void setTagVisible(int tag, bool visible);

    Json m_show101And102;
    Json m_show301;
};
