// The store loader on any file: it never crashes, a file it cannot use is set
// aside, and what it loads it writes back and loads again the same.
#include "platform/store/KvStore.h"

#include "FuzzSupport.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    namespace fs = std::filesystem;
    const fs::path folder = fuzzsupport::scratch() / "store";
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    std::ofstream(folder / platform::KvStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    platform::KvStore store(folder.string());
    const std::string server = store.getString("lastServer", "none");
    const auto speed = store.getInteger("fightSpeedValue", 7);
    const bool music = store.getBool("musicOn", true);
    store.setString("fuzz", "1");
    if (!store.flush())
        std::abort();
    const platform::KvStore again(folder.string());
    if (again.getString("lastServer", "none") != server || again.getInteger("fightSpeedValue", 7) != speed ||
        again.getBool("musicOn", true) != music || again.getString("fuzz") != "1")
        std::abort();
    return 0;
}
