/*
 * Tests the filter that addresses pass before they go to the system. One test feeds the filter
 * alone with accepted and refused strings; the other swaps the system opener for a recorder and
 * checks which calls get through to it and what lands on stderr.
 */
#include "engine/services/ExternalUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ExternalUrlTest, OnlyPlainWebAddressesAreAccepted) {
    for (const char* ok : {"https://example.com", "http://example.com/", "HTTPS://Example.com/app?id=1&x=%20#top",
                           "https://example.com:8443/path", "http://127.0.0.1/"}) {
        EXPECT_TRUE(eng::IsOpenableUrl(ok)) << ok;
    }
    // The entry with a NUL needs its length given, since a plain literal would stop there: 20
    // characters up to the last slash plus the NUL make 21, so the x stays out.
    const std::vector<std::string> refused = {
        "",
        "example.com",
        "ftp://example.com",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "https://",
        "https:///path",
        "http://?q",
        "https:example.com",
        " https://example.com",
        "https://example.com/a b",
        "https://example.com/\n",
        "https://example.com/\t",
        std::string("https://example.com/\0x", 21),
        "https://example.com/\x7f",
        "https://exämple.com",
        "-https://example.com",
        "market://details?id=x",
    };
    for (const std::string& bad : refused) EXPECT_FALSE(eng::IsOpenableUrl(bad)) << bad;
}

TEST(ExternalUrlTest, RefusedAddressesNeverReachTheSystem) {
    std::vector<std::string> opened;
    // The recorder holds a reference to the local vector, so it has to be taken out again with
    // nullptr before the test returns.
    eng::SetUrlOpenerForTests([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(eng::OpenExternalUrl("file:///etc/passwd"));
    EXPECT_FALSE(eng::OpenExternalUrl("https://example.com/\x1b[2J"));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(eng::OpenExternalUrl("https://example.com/store"));
    eng::SetUrlOpenerForTests(nullptr);

    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/store"});
    EXPECT_NE(log.find("file:///etc/passwd"), std::string::npos);
    EXPECT_EQ(log.find('\x1b'), std::string::npos);  // the log line shows no raw control bytes
}

}  // namespace
