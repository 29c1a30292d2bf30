#pragma once

// Gives the toolkit the game's look and voice: the fonts, colours and button
// style of GameSys and the texts of langCN, with the sound switches and the
// player record of the installed context read at each call. The context's
// install calls it, so every installed context, a test's too, has it.
void installGameTheme();
