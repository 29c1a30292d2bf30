/*
 * Starts the fake server for a test and talks to it as a game client. start() has to come first,
 * since post(), logIn() and the record helpers use m_server. logIn() then stores the token that
 * request() puts into later requests. The record helpers read back what the server noted about the
 * latest request.
 */
#include "ServerFixture.h"

#include "TestSigner.h"

using fakeserver::FakeServer;
using fakeserver::FakeServerConfig;
using fakeserver::Json;

void ServerFixture::TearDown()
{
    // A test that never called start() has no server to stop.
    if (m_server)
        m_server->stop();
}

void ServerFixture::start(const Json& doc, const std::string& recordFile, const std::string& casesDir)
{
    FakeServerConfig config;
    // The case is handed over in memory, and "test.json" is only its name; casesDir matters for
    // the files a case refers to.
    config.caseDocuments = {{"test.json", doc}};
    config.casesDir = casesDir;
    config.recordFile = recordFile;
    fakeserver::Settings settings;
    settings.loginSalt = kLoginSalt;
    settings.requestSalt = kRequestSalt;
    settings.rsValue = kRsValue;
    config.settings = settings;
    m_server = std::make_unique<FakeServer>(config);
    m_server->start();
}

httplib::Result ServerFixture::post(const std::string& path, const std::string& body)
{
    httplib::Client client("127.0.0.1", m_server->httpPort());
    // Each call uses a new client, and the 5 s limit keeps a missing answer from holding up the
    // test.
    client.set_read_timeout(5, 0);
    return client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
}

GameRequest ServerFixture::request(const std::string& path) const
{
    // Before logIn() the token is empty, and the signature is computed over the empty text.
    GameRequest request;
    request.path = path;
    request.token = m_token;
    request.requestSalt = kRequestSalt;
    return request;
}

GameRequest ServerFixture::loginRequest() const
{
    GameRequest login = request("/login");
    // The `sc` hash must use the same udid, puid and time as the request itself, so the empty puid
    // appears in both and the time is taken from `login`.
    login.params = {{"ver", "1.0.6"}, {"puid", ""}, {"udid", kUdid},
                    {"sc", TestSigner::sc(kUdid, "", login.time, kLoginSalt)}};
    return login;
}

void ServerFixture::logIn()
{
    // /init comes first, as it makes the server list known before the login refers to a server.
    ASSERT_EQ(post("/init", "udid=x&pfid=vkdev")->status, 200);
    const auto reply = post("/login", loginRequest().body());
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->status, 200) << reply->body;
    m_token = Json::parse(reply->body).at("token").get<std::string>();
}

Json ServerFixture::lastRequestRecord() const
{
    const auto requests = m_server->recorder().entries("request");
    // Null when nothing has been recorded yet.
    return requests.empty() ? Json() : requests.back();
}

bool ServerFixture::lastRequestFaultContains(const std::string& text) const
{
    // One fault containing the text is enough; a record without `checks` gives false.
    for (const auto& fault : lastRequestRecord().value("checks", Json::array()))
        if (fault.get<std::string>().find(text) != std::string::npos)
            return true;
    return false;
}
