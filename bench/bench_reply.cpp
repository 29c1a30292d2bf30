// Reply handling cost: decoding and merging a main/index-sized reply into the
// state tables, and building and signing a request body.
#include "app/core/AppContext.h"
#include "app/AllScreens.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/request/GameRequest.h"
#include "data/JsonRead.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

// Reads the whole file into memory, so a caller that does this before its loop keeps disk time out
// of the measurement.
std::string readReply()
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/bench/main_index_reply.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A context over a throw-away folder, installed for one benchmark.
class BenchApp {
public:
    BenchApp()
        : m_folder(std::filesystem::temp_directory_path() / ("bench-reply-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(m_folder);
        platform::Settings settings;
        settings.loadText(R"({"loginSalt": "LoginSaltForBnch", "requestSalt": "ReqstSaltForBnch"})", "bench");
        // Settings are loaded before they are moved in here, and the context is installed before
        // the services, because the next line fetches it back through get().
        AppContext::install(std::make_shared<AppContext>(m_folder.string() + "/", std::move(settings)));
        installAppServices(AppContext::get());
    }
    ~BenchApp()
    {
        // Uninstalling comes first, so the installed context never refers to a folder that has
        // already been deleted.
        AppContext::install(nullptr);
        std::filesystem::remove_all(m_folder);
    }

private:
    // The process id keeps parallel runs apart, but every instance in one process gets the same
    // path, so two must not be alive at once.
    std::filesystem::path m_folder;
};

// One app serves the whole loop, so each pass after the first merges into the state the earlier
// passes left.
void BM_DecodeAndMergeReply(benchmark::State& state)
{
    BenchApp app;
    const std::string body = readReply();
    for (auto _ : state) {
        const auto reply = decodeJson(body);
        gameState().updateCommondData(*reply);
        benchmark::DoNotOptimize(USER_DATA().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeAndMergeReply)->Unit(benchmark::kMicrosecond);

// A hostile reply whose record holds 100,000 keys: decoding and merging it
// must stay well under a tenth of a second (release build).
std::string hugeObjectReply(int keys)
{
    // The keys are distinct and the values cycle through 0 to 3: three keys give
    // "stagedata":{"s0":0,"s1":1,"s2":2}, and zero keys give an empty object.
    std::string body = R"({"ok":1,"userdata":{"nickname":"big"},"stagedata":{)";
    for (int i = 0; i < keys; ++i) {
        if (i > 0)
            body += ',';
        body += "\"s" + std::to_string(i) + "\":" + std::to_string(i % 4);
    }
    // The two braces close stagedata and then the reply itself.
    return body + "}}";
}

void BM_DecodeAndMergeAHundredThousandKeys(benchmark::State& state)
{
    BenchApp app;
    const std::string body = hugeObjectReply(100000);
    for (auto _ : state) {
        const auto reply = decodeJson(body);
        gameState().updateCommondData(*reply);
        benchmark::DoNotOptimize(STAGEDATA().size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_DecodeAndMergeAHundredThousandKeys)->Unit(benchmark::kMillisecond);

void BM_BuildSignedBody(benchmark::State& state)
{
    BenchApp app;
    USER_DATA()["server"] = {{"host", "127.0.0.1:8080"}, {"id", 3}, {"pfid", "p9"}};
    gameSys().token = "9f2c4e7a1b3d5f60";
    // The name mixes multi-byte characters, spaces and an ampersand, so the body is not built from
    // plain ASCII alone.
    const Json params{{"bid", 50012}, {"type", 1}, {"name", "勇者 & 朋友"}};
    for (auto _ : state)
        benchmark::DoNotOptimize(GameRequest::requestBody("/card/do_upgrade", params));
}
BENCHMARK(BM_BuildSignedBody)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
