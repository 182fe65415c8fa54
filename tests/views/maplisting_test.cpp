/*
 * Checks how maplisting turns a place text into the address of a map page and that the screen
 * loads exactly that address. The address comes from a static function, so the first test needs no
 * screen. The second pushes the screen on a navigator of its own with a stage attached, and
 * compares the web view's text with the same function's result.
 */
#include <gtest/gtest.h>

#include <QUrl>
#include <QUrlQuery>
#include <string>
#include <vector>

#include "cvl_settings.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "views/maplisting.h"

namespace {

using Keys = std::vector<std::string>;

TEST(MapPageAddress, EncodesTheQueryValueAndKeepsTheEightKeys) {
    struct Case {
        const char* city;
        const char* q;
    };
    const Case cases[] = {
        {"12 Lakeshore Drive 56471", "12%20Lakeshore%20Drive%2056471"},
        {"Bait & Tackle 56471", "Bait%20%26%20Tackle%2056471"},
        {"a=b#c?d/e+f%", "a%3Db%23c%3Fd%2Fe%2Bf%25"},
        {"Caf\u00e9 N\u00f8rd 56471", "Caf%C3%A9%20N%C3%B8rd%2056471"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"null null", "null%20null"},
        {"", ""},
    };
    const Keys keys{"f", "source", "hl", "geocode", "q", "z", "sensor", "output"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        const std::string address = maplisting::mapPageAddress(c.city);
        EXPECT_EQ(address, cvl::settings::mapPageBase() + "?f=q&source=s_q&hl=en&geocode=&q=" + c.q +
                               "&z=14&sensor=false&output=html");

        const QUrl url(QString::fromStdString(address));
        EXPECT_EQ(url.scheme(), "http");
        EXPECT_EQ(url.path(), "/maps");
        // Reads the address back as a second check. A bare & in "Bait & Tackle" would end q early
        // and add a ninth key, and a bare # would cut off all that follows it.
        const QUrlQuery query(url);
        Keys seen;
        for (const auto& [key, value] : query.queryItems()) seen.push_back(key.toStdString());
        EXPECT_EQ(seen, keys);
        EXPECT_EQ(query.queryItemValue("q", QUrl::FullyDecoded).toStdString(), c.city);
    }
}

TEST(MapListing, IsTheFullWindowMapWithoutTheActionBar) {
    cvl::ui::ScreenNavigator nav;
    cvl::ui::Stage stage(&nav);
    nav.registerScreen<maplisting>("maplisting");
    nav.pushView("maplisting", cvl::Value("Pine Ridge Road 56479"));
    auto* screen = qobject_cast<maplisting*>(nav.activeView());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Map View");
    EXPECT_FALSE(screen->actionBarVisible());
    EXPECT_EQ(screen->city(), "Pine Ridge Road 56479");
    ASSERT_NE(screen->myWebView(), nullptr);
    EXPECT_EQ(screen->myWebView()->loadedText().toStdString(), maplisting::mapPageAddress("Pine Ridge Road 56479"));
}

}  // namespace
