// The --input script: parsed from any text, then fed to a runtime over a few
// seconds of game time, as the client's loop does.
#include "engine/core/InputScript.h"

#include "FuzzRuntime.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Runtime& runtime = fuzzsupport::runtime();
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    engine::InputScript script;
    std::string error;
    if (!script.parse(in, error))
        return 0;
    for (int frame = 0; frame < 120 && !script.finished(); ++frame) {
        if (!script.feed(runtime, frame / 30.0, error))
            break;
        runtime.step(1.0f / 30);
    }
    return 0;
}
