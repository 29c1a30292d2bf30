// The environment every probe and the clients it starts run in: Mesa's software
// renderer with two threads (it would start one per core in every process, and a
// parallel run has many), and no sound device. Values set from outside win.
#include <cstdlib>

namespace {

const bool kProbeEnvironment = [] {
    ::setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    ::setenv("LP_NUM_THREADS", "2", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
