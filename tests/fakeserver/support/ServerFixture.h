#pragma once

#include "FakeServer.h"
#include "GameRequest.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>

// Runs one fake server in-process on free ports with test salts and the given case document.
class ServerFixture : public ::testing::Test {
protected:
    static constexpr const char* kLoginSalt = "TestLoginSalt001";
    static constexpr const char* kRequestSalt = "TestRequestSlt02";
    static constexpr const char* kRsValue = "testRS";
    static constexpr const char* kUdid = "udid-test";

    void TearDown() override;

    void start(const fakeserver::Json& doc, const std::string& recordFile = "", const std::string& casesDir = ".");
    httplib::Result post(const std::string& path, const std::string& body);
    // A correctly signed request for the test's salts.
    [[nodiscard]] GameRequest request(const std::string& path) const;
    [[nodiscard]] GameRequest loginRequest() const;
    // The server list and the login, so that the server knows the servers, the token and the uid.
    void logIn();
    [[nodiscard]] fakeserver::Json lastRequestRecord() const;
    [[nodiscard]] bool lastRequestFaultContains(const std::string& text) const;

    std::unique_ptr<fakeserver::FakeServer> m_server;
    std::string m_token;
};
