/*
 * Checks that the website screen passes its pushed address to a web view unchanged and that this
 * view is on the stage just while the screen is active. The fixture joins a navigator and a stage:
 * a push activates the screen, which attaches a web view to the stage, and a pop ends that. The
 * last test drives the same path through the whole app with its home and back buttons.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "cindervalelocal.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/uiTestSupport.h"
#include "views/viewWebsite.h"

using cvl::ui::StageWebView;

namespace {

class ViewWebsiteTest : public ::testing::Test {
protected:
    void SetUp() override { nav.registerScreen<viewWebsite>("viewWebsite"); }
    // Deferred deletes run here while the navigator and stage members still exist, since fixture
    // members are destroyed after TearDown.
    void TearDown() override { cvl::test::processDeferredDeletes(); }

    viewWebsite* push(const cvl::Value& value) {
        nav.pushView("viewWebsite", value);
        return qobject_cast<viewWebsite*>(nav.activeView());
    }

    cvl::ui::ScreenNavigator nav;
    // Declared after nav because it takes its address, and so it is also destroyed first.
    cvl::ui::Stage stage{&nav};
};

TEST_F(ViewWebsiteTest, IsTheWebsiteScreenUnderTheActionBar) {
    viewWebsite* screen = push(cvl::Value("http://127.0.0.1:8888/sites/a.html"));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), "Website");
    EXPECT_TRUE(screen->actionBarVisible());
}

TEST_F(ViewWebsiteTest, LoadsThePushedAddressCharacterForCharacter) {
    for (const char* address : {"www.lakeside-bakery.test", "lakeside bakery.test/our menu.html",
                                "  http://127.0.0.1:8888/sites/a.html  ", "HTTP://Host.test/A%7e?x=1&y=%zz#top",
                                "http://127.0.0.1:8888/caf\u00e9", ""}) {
        SCOPED_TRACE(address);
        viewWebsite* screen = push(cvl::Value(address));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->website(), QString::fromUtf8(address));
        ASSERT_NE(screen->myWebView(), nullptr);
        EXPECT_EQ(screen->myWebView()->loadedText(), QString::fromUtf8(address));
        // Only a web address is loaded; one without a scheme names no page.
        const QUrl url(QString::fromUtf8(address));
        EXPECT_EQ(screen->myWebView()->url(), url.scheme() == "http" && url.isValid() ? url : QUrl());
        nav.popView();
    }
}

// A null and a default Value both read as an empty address. The web view is still created and
// given its viewport.
TEST_F(ViewWebsiteTest, PushedWithNoValueLoadsNothing) {
    for (const cvl::Value& none : {cvl::Value(nullptr), cvl::Value()}) {
        viewWebsite* screen = push(none);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->website(), "");
        ASSERT_EQ(StageWebView::attachedTo(&stage).size(), 1);
        EXPECT_EQ(screen->myWebView()->loadedText(), "");
        EXPECT_TRUE(screen->myWebView()->url().isEmpty());
        EXPECT_EQ(screen->myWebView()->viewPort(), QRect(0, 75, 480, 800));
        nav.popView();
    }
}

// The whole app: the action bar's home button while a page shows.
TEST(ViewWebsiteInApp, TheHomeButtonTakesThePageOffTheStage) {
    cindervalelocal app;
    app.start();
    cvl::ui::Stage* stage = app.stage();
    app.navigator()->pushView("viewWebsite", cvl::Value("http://127.0.0.1:1/closed"));
    ASSERT_EQ(StageWebView::attachedTo(stage).size(), 1);
    QQuickItem* item = StageWebView::attachedTo(stage).first()->item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->parentItem(), stage->overlay());
    EXPECT_EQ(cvl::test::windowRect(item), QRectF(0, 75, stage->stageWidth(), stage->stageHeight()));

    app.homeButton()->click();
    EXPECT_EQ(app.navigator()->activeViewName(), "cindervalelocalHomeView");
    // Checked without running deferred deletes first: the page must leave both the stage's list
    // and the overlay at once, not when the object is finally destroyed.
    EXPECT_TRUE(StageWebView::attachedTo(stage).isEmpty());
    EXPECT_TRUE(stage->overlay()->childItems().isEmpty());

    app.backButton()->click();  // the page again, in a new web view
    EXPECT_EQ(StageWebView::attachedTo(stage).size(), 1);
    EXPECT_EQ(stage->overlay()->childItems().size(), 1);
    cvl::test::processDeferredDeletes();
}

}  // namespace
