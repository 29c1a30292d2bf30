/*
 * Scripts HTTP replies in a case document and checks what a client receives over a real
 * connection: no answer, broken or empty bodies, error statuses, a delayed reply and shortened
 * downloads. A second test names a record file and reads it back as one JSON object per request.
 * Both work in a folder of their own, which the test creates before start() and TearDown()
 * removes.
 */
#include "support/ServerFixture.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using fakeserver::Json;

namespace {

class FakeHttpTransport : public ServerFixture {
protected:
    void TearDown() override
    {
        // Stop the server first, so that the folder it serves from and records into is no longer
        // in use when it goes.
        ServerFixture::TearDown();
        std::filesystem::remove_all(m_dir);
    }

    // The process id keeps parallel runs apart; tests within one process share the name, which
    // works because the folder is deleted after each.
    std::filesystem::path m_dir = std::filesystem::temp_directory_path() / ("fake_http_" + std::to_string(::getpid()));
};

Json transportWorld(const std::string& zip)
{
    Json doc = Json::parse(R"({"checks": {"enabled": false}, "routes": [
        {"path": "/close", "reply": {"close": true}},
        {"path": "/broken", "reply": {"status": 200, "raw": "{\"ok\":1,"}},
        {"path": "/empty500", "reply": {"status": 500, "raw": ""}},
        {"path": "/body500", "reply": {"status": 500, "body": {"ok": 3}}},
        {"path": "/late", "reply": {"delay": 0.01, "body": {"ok": 1}}}
    ], "files": [
        {"url": "/p/whole.zip", "file": "PKG"},
        {"url": "/p/short.zip", "file": "PKG", "truncate": 10},
        {"url": "/p/dropped.zip", "file": "PKG", "truncate": 10, "drop": true}
    ]})");
    // "PKG" is only a placeholder in the raw string; each entry gets the caller's file name here.
    for (auto& file : doc["files"])
        file["file"] = zip;
    return doc;
}

} // namespace

TEST_F(FakeHttpTransport, AnswersAsScripted)
{
    std::filesystem::create_directories(m_dir);
    // The temporary stream closes at the end of the statement, so all 100 bytes are on disk before
    // the server starts.
    std::ofstream(m_dir / "pkg.zip", std::ios::binary) << std::string(100, 'z');
    start(transportWorld("pkg.zip"), "", m_dir.string());   // files resolve against the case folder

    EXPECT_FALSE(post("/close", "")) << "a close sends no answer at all";
    EXPECT_EQ(post("/broken", "")->body, "{\"ok\":1,");
    EXPECT_EQ(post("/empty500", "")->status, 500);
    EXPECT_EQ(post("/empty500", "")->body, "");
    EXPECT_EQ(Json::parse(post("/body500", "")->body)["ok"], 3);
    EXPECT_EQ(post("/late", "")->status, 200);
    EXPECT_EQ(post("/nowhere", "")->status, 404);

    httplib::Client client("127.0.0.1", m_server->httpPort());
    EXPECT_EQ(client.Get("/p/whole.zip")->body.size(), 100u);
    const auto shortened = client.Get("/p/short.zip");
    ASSERT_TRUE(shortened);
    // Truncation alone is a complete answer of 10 of the 100 bytes; adding "drop" turns the same
    // cut into a failed transfer.
    EXPECT_EQ(shortened->body.size(), 10u);
    EXPECT_FALSE(client.Get("/p/dropped.zip")) << "the connection drops before the announced size";
}

TEST_F(FakeHttpTransport, RecordsEveryRequestAsJsonLines)
{
    std::filesystem::create_directories(m_dir);
    const std::string record = (m_dir / "record.jsonl").string();
    start(Json::parse(R"({"checks": {"enabled": false}, "routes": [
        {"path": "/main/sync", "reply": {"body": {"ok": 1}}}]})"), record);
    post("/main/sync", "a=1&msg=%E4%BD%A0+x");
    post("/main/other", "b=2");

    // The server is still running, so this relies on both lines being written out by the time
    // post() has returned.
    std::ifstream in(record);
    std::vector<Json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["kind"], "request");
    EXPECT_EQ(lines[0]["path"], "/main/sync");
    EXPECT_EQ(lines[0]["body"], "a=1&msg=%E4%BD%A0+x");
    // The raw body above stays encoded, while the parameters are decoded: %E4%BD%A0 is the UTF-8
    // for 你 and "+" becomes a space.
    EXPECT_EQ(lines[0]["params"], Json::parse(R"([["a", "1"], ["msg", "你 x"]])"));
    EXPECT_EQ(lines[0]["status"], 200);
    EXPECT_TRUE(lines[0]["time"].is_number());
    // A request without a route is recorded too, and it takes the next sequence number.
    EXPECT_EQ(lines[1]["status"], 404);
    EXPECT_EQ(lines[1]["seq"], 2);
    EXPECT_EQ(m_server->recorder().entries("request").size(), 2u);
}
