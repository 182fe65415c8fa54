// The life of the web views of the two web page screens, "Map View" and "Website".
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPointer>
#include <QQuickWindow>
#include <functional>

#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/uiTestSupport.h"
#include "views/maplisting.h"
#include "views/viewWebsite.h"

using cvl::ui::Screen;
using cvl::ui::StageWebView;
using cvl::ui::WebPageScreen;

namespace {

// One screen under test. The expected page and viewport are functions, so the address is worked
// out when a test runs and the rectangle can be asked for at several stage sizes.
struct ScreenCase {
    const char* name;
    const char* pushed;
    std::function<QString()> page;             // what the web view loads
    std::function<QRect(const QSize&)> viewPort;  // for a stage size
};

// GoogleTest finds this overload by argument lookup and prints the screen name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class WebPageScreenTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        nav.registerScreen<maplisting>("maplisting");
        nav.registerScreen<viewWebsite>("viewWebsite");
        nav.registerScreen<Screen>("other");
        nav.pushView("other");
        nav.pushView(GetParam().name, cvl::Value(GetParam().pushed));
    }
    void TearDown() override { cvl::test::processDeferredDeletes(); }

    // Null when the active view is not a web page screen, as when "other" is on top.
    WebPageScreen* screen() const { return qobject_cast<WebPageScreen*>(nav.activeView()); }
    QList<StageWebView*> attached() const { return StageWebView::attachedTo(&stage); }
    void resize(int w, int h) { stage.window()->resize(w, h); }

    cvl::ui::ScreenNavigator nav;
    cvl::ui::Stage stage{&nav};
};

TEST_P(WebPageScreenTest, ActivationAttachesOneWebViewLoadingThePage) {
    ASSERT_NE(screen(), nullptr);
    ASSERT_EQ(attached().size(), 1);
    StageWebView* view = attached().first();
    EXPECT_EQ(screen()->myWebView(), view);
    EXPECT_EQ(view->loadedText(), GetParam().page());
    EXPECT_EQ(view->viewPort(), GetParam().viewPort(QSize(480, 800)));
}

TEST_P(WebPageScreenTest, TheViewportFollowsTheStageSize) {
    resize(800, 480);
    ASSERT_EQ(attached().size(), 1);
    EXPECT_EQ(attached().first()->viewPort(), GetParam().viewPort(QSize(800, 480)));
    resize(480, 800);
    EXPECT_EQ(attached().first()->viewPort(), GetParam().viewPort(QSize(480, 800)));
}

// Disposal and destruction are two steps. Leaving the screen disposes the view and detaches it
// immediately, but the object lives on until deferred deletes run, which is why it can still be
// asked isDisposed().
TEST_P(WebPageScreenTest, DeactivationDisposesTheWebViewAndComingBackMakesANewOne) {
    QPointer<StageWebView> first = attached().first();
    nav.pushView("other");
    EXPECT_TRUE(attached().isEmpty());
    EXPECT_TRUE(first->isDisposed());

    nav.popView();
    ASSERT_EQ(attached().size(), 1);
    // The old view has not been deleted yet, so the new one cannot have been given the same
    // address. Running the deferred deletes before this line would make the comparison unreliable.
    EXPECT_NE(attached().first(), first.data());
    EXPECT_EQ(attached().first()->loadedText(), GetParam().page());
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
}

TEST_P(WebPageScreenTest, ActivatingAgainNeverHoldsTwoWebViews) {
    Screen* live = screen();
    live->deactivate();
    EXPECT_TRUE(attached().isEmpty());
    EXPECT_EQ(screen()->myWebView(), nullptr);
    live->activate();
    // A second activation with no deactivation between them must still leave a single attached
    // view.
    live->activate();
    EXPECT_EQ(attached().size(), 1);
}

TEST_P(WebPageScreenTest, TheBackKeyLeavesNoWebViewBehind) {
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the result can be checked straight away.
    QCoreApplication::sendEvent(stage.window(), &back);
    EXPECT_EQ(nav.activeViewName(), "other");
    EXPECT_TRUE(attached().isEmpty());
}

// The screen name doubles as the test name suffix, so it has to be unique and made of letters and
// digits. At 480x800 the map is expected at 0, 0 and the website at 0, 75, both with the full
// stage size.
INSTANTIATE_TEST_SUITE_P(
    Screens, WebPageScreenTest,
    ::testing::Values(
        ScreenCase{"maplisting", "12 Main Street 56471",
                   [] { return QString::fromStdString(maplisting::mapPageAddress("12 Main Street 56471")); },
                   [](const QSize& s) { return QRect(0, 0, s.width(), s.height()); }},
        ScreenCase{"viewWebsite", "localhost/sites/lakeside bakery.html",
                   [] { return QStringLiteral("localhost/sites/lakeside bakery.html"); },
                   [](const QSize& s) { return QRect(0, 75, s.width(), s.height()); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
