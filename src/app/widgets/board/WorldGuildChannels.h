#pragma once

// Sets the chat barrage's channel list to the world channel and the guild
// channel of the player's guild, both always (also for a player without a
// guild). The board dialogs, the guild hall and the war screens show these two.
void setWorldGuildChannels();
