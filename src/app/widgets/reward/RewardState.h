#pragma once

#include <array>

// The claim state of a reward row: 0 none, 1 not yet claimable, 2 claimable,
// 3 claimed. A row shows state s as kind entry s of {3, 1, 2} of the claim
// control (1 the claim button, 2 the claimed mark, any other the button greyed).
class RewardState {
public:
    static constexpr int kNone = 0;
    static constexpr int kWaiting = 1;
    static constexpr int kClaimable = 2;
    static constexpr int kClaimed = 3;

    // The claim control's kind of a state; a value outside 0 to 3 is the greyed button.
    [[nodiscard]] static constexpr int nodeKind(int state)
    {
        constexpr std::array kKinds{3, 1, 2};
        return state >= 1 && state <= 3 ? kKinds[static_cast<size_t>(state - 1)] : 0;
    }
    [[nodiscard]] static constexpr bool showsNode(int state) { return state != kNone; }
};
