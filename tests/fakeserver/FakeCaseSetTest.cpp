/*
 * Exercises CaseSet, which turns JSON case documents into routes, file entries and check settings,
 * and picks the reply for a request. Most tests build a set in memory through casesOf, then call
 * take with a method, a path and a parsed form. Each demo reply carries a distinct "ok" number, so
 * that number alone tells which route or which step of a sequence answered. The folder tests write
 * real files under the temp directory and load them with loadDirectory. Taking a reply changes the
 * set, because sequences advance, so the order of take calls within a test matters.
 */
#include "CaseSet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

using fakeserver::CaseSet;
using fakeserver::FormBody;
using fakeserver::Json;
using fakeserver::Placeholders;

namespace {

// Wraps one document as if it were a file named test.json. baseDir is the folder that a relative
// bodyFile is looked up in, and the fixed ports 8080 and 9090 are what the placeholder test
// expects to see filled in.
CaseSet casesOf(const Json& doc, const std::string& baseDir = ".")
{
    return CaseSet::fromDocuments({{"test.json", doc}}, baseDir, Placeholders("127.0.0.1", 8080, 9090));
}

// Gives -999 when no route matched, a number that no case document here uses, so a table can
// expect "no route" as plainly as any other answer.
int okOf(const std::optional<CaseSet::Taken>& taken)
{
    return taken ? taken->reply.json->at("ok").get<int>() : -999;
}

} // namespace

// The route with the most matching params wins, whatever the order of the form. A param written as
// the number 4 matches the form text "4" just as the string does. For "udid=x&_sid=5" both param
// routes fail, so the plain /login route answers with 1.
TEST(FakeCaseSet, PicksTheMostSpecificRoute)
{
    CaseSet cases = casesOf(Json::parse(R"({"routes": [
        {"path": "/login", "reply": {"body": {"ok": 1}}},
        {"path": "/login", "params": {"_sid": "4"}, "reply": {"body": {"ok": 2}}},
        {"path": "/login", "params": {"_sid": 4, "udid": "x"}, "reply": {"body": {"ok": 3}}},
        {"path": "/stone/*", "reply": {"body": {"ok": 4}}},
        {"path": "/stone/combin", "reply": {"body": {"ok": 5}}},
        {"path": "/pay", "method": "GET", "reply": {"body": {"ok": 6}}}
    ]})"));
    struct Case {
        const char* method;
        const char* path;
        const char* body;
        int ok;
    };
    const Case table[] = {
        {"POST", "/login", "ver=1", 1},
        {"POST", "/login", "_sid=4", 2},
        {"POST", "/login", "udid=x&_sid=4", 3},
        {"POST", "/login", "udid=x&_sid=5", 1},
        {"POST", "/stone/list", "", 4},
        {"POST", "/stone/combin", "", 5},
        {"POST", "/stonex", "", -999},
        {"GET", "/pay", "", 6},
        {"POST", "/pay", "", -999},
        {"POST", "/nothing", "", -999},
    };
    for (const auto& c : table)
        EXPECT_EQ(okOf(cases.take(c.method, c.path, FormBody::parse(c.body))), c.ok) << c.method << " " << c.path
                                                                                      << " " << c.body;
}

// A route with "replies" hands them out one per take, then stays on the last. Here the plain route
// gives 1, the 500 reply, 3 and 3 again.
TEST(FakeCaseSet, ASequenceAdvancesAndItsLastReplyRepeats)
{
    CaseSet cases = casesOf(Json::parse(R"({"routes": [
        {"path": "/main/sync", "replies": [{"body": {"ok": 1}}, {"status": 500, "raw": ""}, {"body": {"ok": 3}}]},
        {"path": "/main/sync", "params": {"x": "1"}, "replies": [{"body": {"ok": 7}}]}
    ]})"));
    const FormBody plain = FormBody::parse("");
    EXPECT_EQ(okOf(cases.take("POST", "/main/sync", plain)), 1);
    // The result is kept whole because this step is an empty raw reply with no "ok" to read. Its
    // index is zero-based, so the second reply reports 1.
    const auto second = cases.take("POST", "/main/sync", plain);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->reply.status, 500);
    EXPECT_EQ(second->reply.body, "");
    EXPECT_EQ(second->index, 1u);
    EXPECT_EQ(okOf(cases.take("POST", "/main/sync", FormBody::parse("x=1"))), 7);   // another route's own count
    EXPECT_EQ(okOf(cases.take("POST", "/main/sync", plain)), 3);
    EXPECT_EQ(okOf(cases.take("POST", "/main/sync", plain)), 3);
}

// Placeholders are replaced inside longer strings as well as alone. A string that is nothing but
// {{socketPort}} turns into the number 9090, while "port {{socketPort}}" stays text.
TEST(FakeCaseSet, FillsPlaceholdersWhileLoading)
{
    CaseSet cases = casesOf(Json::parse(R"({"routes": [
        {"path": "/init", "reply": {"body": {"host": "{{http}}", "url": "http://{{http}}/p.zip",
                                             "socket_host": "{{socketHost}}", "socket_port": "{{socketPort}}",
                                             "label": "port {{socketPort}}"}}},
        {"path": "/raw", "reply": {"raw": "{\"h\":\"{{http}}\""}}
    ]})"));
    const auto taken = cases.take("POST", "/init", FormBody::parse(""));
    ASSERT_TRUE(taken);
    const Json& body = *taken->reply.json;
    EXPECT_EQ(body["host"], "127.0.0.1:8080");
    EXPECT_EQ(body["url"], "http://127.0.0.1:8080/p.zip");
    EXPECT_EQ(body["socket_host"], "127.0.0.1");
    EXPECT_EQ(body["socket_port"], 9090);          // a whole placeholder becomes a number
    EXPECT_EQ(body["label"], "port 9090");
    // The reply holds its body twice, as text and as parsed Json. Both must show the filled-in
    // values.
    EXPECT_EQ(Json::parse(taken->reply.body), body);
    // A raw body is filled in too but is not parsed: this one lacks its closing brace and must
    // come through unchanged apart from the placeholder.
    EXPECT_EQ(cases.take("POST", "/raw", FormBody::parse(""))->reply.body, "{\"h\":\"127.0.0.1:8080\"");
}

// A mistake in a case file must stop the load with std::runtime_error, so that a misspelt key
// can't quietly yield a different world.
TEST(FakeCaseSet, RefusesBrokenCaseFiles)
{
    // The documents cover unknown keys, a route without a reply, a path without its leading slash,
    // body and raw together, a push with a delay but no frame, and values of the wrong type or
    // empty. File and bodyFile paths may not be absolute or climb with "..", and a leading
    // {{standins}} does not lift that rule. A bodyFile must also exist when the case is loaded.
    const char* broken[] = {
        R"({"routez": []})",
        R"({"routes": [{"path": "/a"}]})",
        R"({"routes": [{"path": "a", "reply": {}}]})",
        R"({"routes": [{"path": "/a", "reply": {"stauts": 200}}]})",
        R"({"routes": [{"path": "/a", "reply": {"body": {}, "raw": ""}}]})",
        R"({"routes": [{"path": "/a", "reply": {"push": [{"delay": 1}]}}]})",
        R"({"socket": {"answers": {"ping": []}}})",
        R"({"socket": {"logins": []}})",
        R"({"files": [{"url": "/x.zip", "file": "../x.zip"}]})",
        R"({"files": [{"url": "/x.zip", "file": "/etc/passwd"}]})",
        R"({"files": [{"url": "/x.zip", "file": "{{standins}}/../x.zip"}]})",
        R"({"files": [{"url": "/x.zip", "file": "{{standins}}//etc/passwd"}]})",
        R"({"checks": {"verr": 7}})",
        R"({"routes": [{"path": "/a", "reply": {"bodyFile": "../x.json"}}]})",
        R"({"routes": [{"path": "/a", "reply": {"bodyFile": "/etc/passwd"}}]})",
        R"({"routes": [{"path": "/a", "reply": {"bodyFile": "missing.json"}}]})",
    };
    for (const char* doc : broken)
        EXPECT_THROW(casesOf(Json::parse(doc)), std::runtime_error) << doc;
}

// Routes of all the case files add up, while checks merge key by key: b.json replaces verr with
// "9", but verison, which it doesn't mention, survives from a.json.
TEST(FakeCaseSet, LoadsAFolderInNameOrderWithLaterSectionsWinning)
{
    // The process id keeps test runs that share the temp directory from writing into each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("fake_cases_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // file is complete before loadDirectory reads it.
    std::ofstream(dir / "a.json") << R"({"routes": [{"path": "/a", "reply": {"body": {"ok": 1}}}],
                                          "checks": {"verr": "7", "verison": "1.0.6_7"}})";
    std::ofstream(dir / "b.json") << R"({"routes": [{"path": "/b", "reply": {"body": {"ok": 2}}}],
                                          "checks": {"verr": "9"}})";
    // A file that is not .json must be skipped; read as a case, this text would not parse.
    std::ofstream(dir / "notes.txt") << "not a case";
    const CaseSet cases = CaseSet::loadDirectory(dir.string(), Placeholders());
    EXPECT_EQ(cases.routeCount(), 2u);
    EXPECT_EQ(cases.checks().verr, "9");
    EXPECT_EQ(cases.checks().verison, "1.0.6_7");
    std::filesystem::remove_all(dir);
}

// loadDirectory reads case files from the top folder only. bad.json is not valid JSON, yet the
// load succeeds because no route names it.
TEST(FakeCaseSet, AReplyBodyComesFromAFileOfASubfolderThatIsNoCase)
{
    const auto dir = std::filesystem::temp_directory_path() / ("fake_body_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "fights");
    std::ofstream(dir / "a.json") << R"({"routes": [{"path": "/f", "reply": {"bodyFile": "fights/f.json"}}]})";
    std::ofstream(dir / "fights" / "f.json") << R"({"ok": 4, "fight": {"info": {}}})";
    std::ofstream(dir / "fights" / "bad.json") << "{";
    CaseSet cases = CaseSet::loadDirectory(dir.string(), Placeholders());
    EXPECT_EQ(cases.routeCount(), 1u);   // the subfolder's documents are bodies, not cases
    EXPECT_EQ(okOf(cases.take("POST", "/f", FormBody::parse(""))), 4);
    // With the same folder as base, the unparsable body file now fails the load because a route
    // points at it. The second reply fails for naming two sources of one body.
    for (const char* reply : {R"({"bodyFile": "fights/bad.json"})", R"({"bodyFile": "fights/f.json", "body": {}})"})
        EXPECT_THROW(casesOf(Json{{"routes", Json::array({{{"path", "/a"}, {"reply", Json::parse(reply)}}})}},
                             dir.string()),
                     std::runtime_error)
            << reply;
    std::filesystem::remove_all(dir);
}

// Loads the shipped demo cases without starting a server, so the ports 1 and 2 only fill
// placeholders. The package looked up here is the one an update from resource version 7 leads to.
TEST(FakeCaseSet, TheDemoWorldLoads)
{
    const CaseSet cases = CaseSet::loadDirectory(CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo",
                                                 Placeholders("127.0.0.1", 1, 2));
    EXPECT_NE(cases.file("/packages/res_8.zip"), nullptr);
    EXPECT_GE(cases.routeCount(), 10u);
}
