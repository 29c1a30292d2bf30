#pragma once

#include "harness/EngineHarness.h"

#include "FakeServer.h"

#include <functional>
#include <memory>
#include <string>

namespace sockettest {

// The fake server in-process on free ports, signing with the test salts, and
// the bounded wait for what it sends to reach the headless client.
class LiveServer {
public:
    static std::unique_ptr<fakeserver::FakeServer> start(const std::string& name, const fakeserver::Json& caseDocument);
    // Steps virtual frames until `done`; the wall-clock bound only stops a broken test.
    static bool pumpUntil(EngineHarness& harness, const std::function<bool()>& done);
};

}  // namespace sockettest
