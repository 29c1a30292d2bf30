#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"

#include <memory>

class BaseCtrl;
class HeadView;
class UIButton;

// What the pushed growth screens (advance, quality) share: the title bar and the
// sliding currency bar, both leaving the screen; the record key they ask with; and
// the pair of refresh events a screen that changed its card sends as it goes.
class GrowthScreenParts {
public:
    struct Heads {
        float height = 0;                         // what the two bars take off the top
        std::shared_ptr<HeadView> topBar;
        std::shared_ptr<UIButton> closeButton;
    };

    // The currency bar at z 2, sliding from above the top edge into place in 0.5 s, with a
    // close button at its right end, and under it the title bar; both pop the screen.
    static Heads addHeads(BaseCtrl& screen, engine::Size size, const Json& title);

    // {type, bid} of a record, or {type, cid} when it has no bid.
    [[nodiscard]] static Json keyOf(const Json& record);

    // Whether the window is at most 1.34 times as high as it is wide.
    [[nodiscard]] static bool shortScreen();

    // need_refresh_detail, then need_refresh_equipList with "1".
    static void sendRefreshEvents();
    // The leaving screen's part: frees the currency bar and, when `changed` is set, clears it
    // and sends the refresh events.
    static void leave(const std::shared_ptr<HeadView>& topBar, bool& changed);
};
