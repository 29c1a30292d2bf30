#pragma once

// A modal view that the player must close before going on (a reward, a server
// dialog, a confirmation): the modal stack draws it above the tutorial's
// overlay, so that it takes its own touches while the guide waits under it.
class OverGuideView {
public:
    virtual ~OverGuideView() = default;
};
