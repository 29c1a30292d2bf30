#pragma once

#include "CaseSet.h"
#include "HttpAnswer.h"
#include "Recorder.h"
#include "RequestChecker.h"
#include "Session.h"

#include <mutex>
#include <string>

namespace fakeserver {

class PushServer;

// Decides the answer to every HTTP request: the gateway, the files of the case folder, and the game
// API from the case set after the checks. It records each request with its faults and answer, learns
// the token and the chosen server from the replies, and hands the reply's frames to the push service.
class Responder {
public:
    Responder(CaseSet& cases, const RequestChecker& checker, Session& session, Recorder& recorder,
              PushServer* push);

    [[nodiscard]] HttpAnswer answer(const std::string& method, const std::string& path, const std::string& body);

private:
    HttpAnswer serveFile(const FileEntry& file) const;

    CaseSet& m_cases;
    const RequestChecker& m_checker;
    Session& m_session;
    Recorder& m_recorder;
    PushServer* m_push;
    std::mutex m_mutex;   // the case set's sequences
};

} // namespace fakeserver
