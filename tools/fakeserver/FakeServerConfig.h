#pragma once

#include "Json.h"
#include "Settings.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fakeserver {

// How to run one fake server: its ports (0: free ones), its case set (a folder, or documents given
// directly with files resolved against `casesDir`), its settings and its record file.
struct FakeServerConfig {
    int httpPort = 0;
    int socketPort = 0;
    std::string casesDir;
    std::optional<std::vector<std::pair<std::string, Json>>> caseDocuments;
    std::string settingsFile;
    std::optional<Settings> settings;   // wins over settingsFile
    std::string recordFile;             // empty: record in memory only
    std::function<double()> pushClock;  // seconds the push service's delays count on; empty: the wall clock
};

} // namespace fakeserver
