#pragma once

class BaseCtrl;

// The fight-end message a reply left in MSG_NEW_POSITION, for the screen the
// player comes back to: unless a tutorial runs now, it is taken at once and
// shown by that screen on the next frame (dropped if the screen goes first).
// During a tutorial it stays kept.
class KeptFightAlert {
public:
    static void showOnNextFrame(BaseCtrl& screen);
};
