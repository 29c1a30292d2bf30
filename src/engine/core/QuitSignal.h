#pragma once

namespace engine {

// SIGTERM and SIGINT end the run cleanly in every mode: the handler only marks
// the request, and the engine loop ends at its next frame (dump and shutdown
// hooks included). Installed before anything else can claim the signals, so
// a library that installs its own handler only over the default leaves ours.
class QuitSignal {
public:
    static void install();                    // once is enough; later calls do nothing
    [[nodiscard]] static bool received();
};

} // namespace engine
