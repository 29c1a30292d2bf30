/*
 * Wires the server's parts together and controls their start and stop order.
 */
#include "FakeServer.h"

#include <utility>

namespace fakeserver {

// m_push takes the recorder and the session, so both must stay declared before it in the class.
FakeServer::FakeServer(FakeServerConfig config)
    : m_config(std::move(config)),
      m_recorder(std::make_unique<Recorder>(m_config.recordFile)),
      m_push(*m_recorder, m_session)
{
    if (m_config.pushClock)
        m_push.setClock(m_config.pushClock);
}

FakeServer::~FakeServer()
{
    // Runs before any member is destroyed, while the cases, checker and responder still exist.
    stop();
}

void FakeServer::start()
{
    const Settings settings = m_config.settings ? *m_config.settings : Settings::load(m_config.settingsFile);
    // Both ports are bound before the cases load, because the placeholders need the real numbers
    // when the config asks for port 0.
    const int httpPort = m_http.bind(m_config.httpPort);
    const int socketPort = m_push.bind(m_config.socketPort);
    const Placeholders placeholders("127.0.0.1", httpPort, socketPort);
    m_cases = m_config.caseDocuments
        ? CaseSet::fromDocuments(*m_config.caseDocuments, m_config.casesDir, placeholders)
        : CaseSet::loadDirectory(m_config.casesDir, placeholders);
    m_checker.emplace(settings, m_cases->checks());
    m_responder.emplace(*m_cases, *m_checker, m_session, *m_recorder, &m_push);
    m_push.start(m_cases->socket(), *m_checker);
    // HTTP starts last, after the responder is built and the push side has started.
    m_http.start(*m_responder);
}

void FakeServer::stop()
{
    m_http.stop();
    m_push.stop();
}

} // namespace fakeserver
