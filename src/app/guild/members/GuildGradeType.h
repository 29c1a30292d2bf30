#pragma once

// The `type` codes of `guild_grade_guild`, the one request through which every
// change of membership goes. The client fixes these three; every other code
// comes unchanged from the keys of the server's member buttons.
enum class GuildGradeType : int {
    Accept = 10,          // a join application
    Reject = 11,
    Leave = 16,           // leaving the guild, dissolving it for its owner
};
