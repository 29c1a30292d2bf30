#pragma once

#include "CaseSet.h"
#include "FakeServerConfig.h"
#include "HttpFront.h"
#include "PushServer.h"
#include "Recorder.h"
#include "RequestChecker.h"
#include "Responder.h"
#include "Session.h"

#include <memory>
#include <optional>

namespace fakeserver {

// The whole scripted server: the HTTP side (gateway, files and game API) and the push socket,
// both on 127.0.0.1, sharing one case set, one session and one recorder.
class FakeServer {
public:
    explicit FakeServer(FakeServerConfig config);
    ~FakeServer();
    FakeServer(const FakeServer&) = delete;
    FakeServer& operator=(const FakeServer&) = delete;

    // Binds both ports, loads the cases with the addresses filled in, and starts serving.
    // Throws std::runtime_error with a readable reason.
    void start();
    void stop();

    [[nodiscard]] int httpPort() const { return m_http.port(); }
    [[nodiscard]] int socketPort() const { return m_push.port(); }
    [[nodiscard]] Recorder& recorder() { return *m_recorder; }
    [[nodiscard]] const Session& session() const { return m_session; }
    [[nodiscard]] PushServer& pushServer() { return m_push; }
    [[nodiscard]] HttpFront& httpFront() { return m_http; }

private:
    FakeServerConfig m_config;
    std::unique_ptr<Recorder> m_recorder;
    Session m_session;
    HttpFront m_http;
    PushServer m_push;
    std::optional<CaseSet> m_cases;
    std::optional<RequestChecker> m_checker;
    std::optional<Responder> m_responder;
};

} // namespace fakeserver
