/*
 * Checks the error log file and two things that feed it: ErrorTrap, which records exceptions that
 * escaped, and CrashHandler, which appends a backtrace when a signal kills the process. They all
 * write to gameErrorLog.txt in one record format, so the tests count records by their opening
 * lines. The crashes happen in a child process, and the parent then reads the file that is left.
 * Which of the two crash tests applies depends on kSanitizerBuild; the other is skipped.
 */
#include "platform/log/CrashHandler.h"
#include "platform/log/ErrorLog.h"
#include "platform/log/ErrorTrap.h"
#include "platform/store/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <regex>
#include <stdexcept>

using platform::ErrorLog;
using platform::test::TempFolder;

namespace {

// A record opens with this pair of lines, so ordinary text such as "earlier run" isn't counted.
const std::regex kRecord(R"(time:  \d{4}-\d\d-\d\d \d\d:\d\d:\d\d\nlog:  )");

size_t countRecords(const std::string& text)
{
    return size_t(std::distance(std::sregex_iterator(text.begin(), text.end(), kRecord), std::sregex_iterator()));
}

}  // namespace

TEST(ErrorLog, WritesRecordsInTheLogFormat)
{
    std::tm when{};
    when.tm_year = 2024 - 1900;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 7;
    when.tm_min = 8;
    when.tm_sec = 9;
    // -1 lets mktime work out daylight saving itself; a wrong fixed value could shift the hour in
    // the expected text.
    when.tm_isdst = -1;
    EXPECT_EQ(ErrorLog::formatRecord(std::mktime(&when), "attempt to index nil"),
              "time:  2024-03-05 07:08:09\nlog:  attempt to index nil\n\n");
}

TEST(ErrorLog, AppendsToWhatEarlierRunsWrote)
{
    TempFolder folder;
    folder.write("gameErrorLog.txt", "earlier run\n");
    {
        ErrorLog log(folder.path());
        EXPECT_EQ(log.path(), folder.file("gameErrorLog.txt"));
        ASSERT_TRUE(log.startSession("1.0.6.7"));
        ASSERT_TRUE(log.append("first"));
    }
    ErrorLog log(folder.path());
    ASSERT_TRUE(log.startSession("1.0.6.7"));
    ASSERT_TRUE(log.append("second"));

    const std::string text = folder.read("gameErrorLog.txt");
    EXPECT_EQ(text.rfind("earlier run\n", 0), 0u);
    // Two runs of two records each: startSession writes one itself, append the other.
    EXPECT_EQ(countRecords(text), 4u);
    EXPECT_NE(text.find("\nlog:  first\n\n"), std::string::npos);
    EXPECT_NE(text.find("\nlog:  second\n\n"), std::string::npos);
    EXPECT_NE(text.find("1.0.6.7"), std::string::npos);
    EXPECT_LT(text.find("first"), text.find("second"));
}

TEST(ErrorLog, ALinkPlantedInTheDataFolderIsNeverFollowed)
{
    TempFolder folder;
    TempFolder elsewhere;
    elsewhere.write("target.txt", "not the log\n");
    // The link takes the log's own name, so an open that followed it would write into target.txt.
    ASSERT_EQ(::symlink(elsewhere.file("target.txt").c_str(), folder.file("gameErrorLog.txt").c_str()), 0);
    ErrorLog log(folder.path());
    EXPECT_FALSE(log.startSession("1.0.6.7")) << "a link is refused, not written through";
    EXPECT_FALSE(log.append("first"));
    EXPECT_EQ(elsewhere.read("target.txt"), "not the log\n");
}

TEST(ErrorLog, TrapTurnsAnEscapedExceptionIntoOneRecord)
{
    TempFolder folder;
    ErrorLog log(folder.path());
    platform::ErrorTrap trap(log);
    std::exception_ptr escaped;
    try {
        throw std::runtime_error("bad reply field");
    } catch (...) {
        escaped = std::current_exception();
    }
    testing::internal::CaptureStdout();
    EXPECT_EQ(trap.report(escaped), "bad reply field");
    // 42 isn't a std::exception, so it has no message to take over, yet it still has to give a
    // record, the second one counted below.
    EXPECT_EQ(trap.report(std::make_exception_ptr(42)), "unknown exception");
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_NE(console.find(std::string(40, '-') + "\n"), std::string::npos);
    EXPECT_NE(console.find("gameErrorLog path: " + log.path()), std::string::npos);

    const std::string text = folder.read("gameErrorLog.txt");
    EXPECT_EQ(countRecords(text), 2u);
    EXPECT_NE(text.find("\nlog:  bad reply field\n\n"), std::string::npos);
}

TEST(ErrorLogDeathTest, CrashHandlerAppendsABacktraceThenDies)
{
    if (platform::CrashHandler::kSanitizerBuild)
        GTEST_SKIP() << "a sanitizer build keeps the sanitizer's handlers";
    TempFolder folder;
    const std::string path = folder.file("gameErrorLog.txt");
    folder.write("gameErrorLog.txt", "kept\n");
    EXPECT_EXIT(
        {
            platform::CrashHandler::install(path);
            std::raise(SIGABRT);
        },
        testing::KilledBySignal(SIGABRT), "crash: SIGABRT");

    const std::string text = folder.read("gameErrorLog.txt");
    EXPECT_EQ(text.rfind("kept\n", 0), 0u);
    EXPECT_EQ(countRecords(text), 1u);
    const auto at = text.find("\nlog:  crash: SIGABRT\n");
    ASSERT_NE(at, std::string::npos);
    // The matched text takes 22 characters, so a size beyond at + 30 means that at least 9 more
    // follow it.
    EXPECT_GT(text.size(), at + 30) << "backtrace lines follow";
}

TEST(ErrorLogDeathTest, ASanitizerBuildKeepsTheSanitizersReport)
{
    if (!platform::CrashHandler::kSanitizerBuild)
        GTEST_SKIP() << "only a sanitizer build has a report of its own";
    TempFolder folder;
    const std::string path = folder.file("gameErrorLog.txt");
    EXPECT_FALSE(platform::CrashHandler::install(path));
    // The address goes through a volatile pointer, so the compiler can't reason about its value
    // and drop the write.
    EXPECT_DEATH(
        {
            platform::CrashHandler::install(path);
            int* volatile nowhere = reinterpret_cast<int*>(std::uintptr_t{16});   // not null: a plain SEGV
            *nowhere = 1;
        },
        "AddressSanitizer");
    EXPECT_EQ(folder.read("gameErrorLog.txt"), "") << "the client's handler never ran";
}
