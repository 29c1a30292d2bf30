#pragma once

#include <string>

// A background track: the id by which Music tells tracks apart (0: not a known
// track) and the file it plays.
struct MusicTrack {
    int id = 0;
    std::string file;
};
