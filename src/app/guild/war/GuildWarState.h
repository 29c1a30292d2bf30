#pragma once

// The phases of the guild war, as the war index's `state` names them.
struct GuildWarState {
    static constexpr int kNone = 0;
    static constexpr int kSignUp = 1;
    static constexpr int kSignUpClosed = 10;
    static constexpr int kBidding = 11;
    static constexpr int kBeforeBattle = 12;
    static constexpr int kBattle = 21;
    static constexpr int kOver = 22;
};
