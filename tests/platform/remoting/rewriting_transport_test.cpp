/*
 * Checks that RewritingTransport replaces a URL's scheme, host and port with its own origin and
 * passes the body on unchanged.
 */
#include <gtest/gtest.h>

#include "platform/remoting/RewritingTransport.h"
#include "support/model/ScriptedTransport.h"

using namespace cvl;

TEST(RewritingTransport, ReplacesTheOriginAndKeepsPathAndQuery) {
    auto inner = std::make_shared<test::ScriptedTransport>();
    RewritingTransport t(inner, "http://127.0.0.1:40123/");
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"http://guide.example:8888/cindervalelocal/gateway.php", "http://127.0.0.1:40123/cindervalelocal/gateway.php"},
        {"https://guide.example/gateway.php?x=1", "http://127.0.0.1:40123/gateway.php?x=1"},
        {"http://guide.example", "http://127.0.0.1:40123"},
        {"/gateway.php", "http://127.0.0.1:40123/gateway.php"},
    };
    for (const auto& c : cases) EXPECT_EQ(t.rewrite(c.url), c.expected) << c.url;

    t.post("http://elsewhere/gateway.php", "application/x-amf", {7}, [](HttpReply) {});
    ASSERT_EQ(inner->count(), 1u);
    EXPECT_EQ(inner->request(0).url, "http://127.0.0.1:40123/gateway.php");
    EXPECT_EQ(inner->request(0).body, std::vector<std::uint8_t>{7});
}
