/*
 * Runs the home screen in a stage window and taps its buttons through the window, then reads the
 * navigator's stack to see whether a screen was pushed. One index from 0 to 7 ties together the
 * expected targets, the buttons, their skins and the click handler. SetUp registers just the home
 * screen, so a test that expects a push has to register the target first.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "skins/homeButtons.h"
#include "support/app/uiTestSupport.h"
#include "views/cindervalelocalHomeView.h"

using cvl::ui::Screen;
using cvl::ui::ScreenNavigator;
using cvl::ui::Stage;

namespace {

// Position matters: entry i is the screen button i leads to. Entry 2, "resortcams", belongs to the
// item homeButton3.
const char* const kTargets[] = {"listingCategories", "Events",        "resortcams", "ClassifiedTopCategory",
                                "listTrailMaps",     "highwaylist",   "dealsList",  "contact"};

// Stands in for a screen the home screen leads to: no layout, remembers its data.
class TargetScreen : public Screen {
public:
    using Screen::Screen;
    QUrl layoutUrl() const override { return {}; }
};

// The home screen in a real window, its buttons pressed as a user presses them.
class HomeViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the home screen: the others come with their own tests.
        nav.registerScreen<cindervalelocalHomeView>("cindervalelocalHomeView");
        stage = std::make_unique<Stage>(&nav);
        ASSERT_TRUE(stage->load());
        stage->show(false);
        // The window must be exposed before taps are sent to it and its items are measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage->window()));
        nav.pushView("cindervalelocalHomeView");
        ASSERT_TRUE(home());
    }
    // The screens are cleared while the stage that shows them still exists, and then the stage
    // goes.
    void TearDown() override {
        nav.clear();
        stage.reset();
    }
    // Null when another screen is active, so it also serves as the check that home is back.
    cindervalelocalHomeView* home() const { return qobject_cast<cindervalelocalHomeView*>(nav.activeView()); }
    // Item names count from one: button(0) finds homeButton1.
    QQuickItem* button(int index) const {
        return cvl::test::findItem(stage->contentArea(), QStringLiteral("homeButton%1").arg(index + 1));
    }
    // A failed ASSERT here leaves this helper only; the calling test goes on and its own checks
    // decide.
    void press(int index) {
        QQuickItem* b = button(index);
        ASSERT_NE(b, nullptr) << index;
        cvl::test::tap(stage->window(), b);
    }

    ScreenNavigator nav;
    std::unique_ptr<Stage> stage;
};

TEST_F(HomeViewTest, Settings) {
    EXPECT_EQ(home()->title(), "Cindervale Lake");
    EXPECT_TRUE(home()->actionBarVisible());
    EXPECT_EQ(home()->backgroundColor(), QColor(219, 214, 214));
    EXPECT_EQ(home()->layoutUrl(), QUrl("qrc:/Cindervale/Views/cindervalelocalHomeView.qml"));
}

TEST_F(HomeViewTest, EightButtonsInTheHolderInLayoutOrder) {
    QQuickItem* holder = cvl::test::findItem(stage->contentArea(), "buttonsHolder");
    ASSERT_NE(holder, nullptr);
    // Starts outside the window, so a first button at (0, 0) still counts as coming after it.
    QPointF previous(-1, -1);
    for (int i = 0; i < 8; ++i) {
        QQuickItem* b = button(i);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_TRUE(holder->isAncestorOf(b)) << i;
        const QPointF at = cvl::test::windowRect(b).topLeft();
        // Reading order: left to right, then top to bottom.
        EXPECT_TRUE(at.y() > previous.y() || (at.y() == previous.y() && at.x() > previous.x())) << i;
        previous = at;
        EXPECT_EQ(home()->buttons().at(i).toMap().value("name").toString(), kTargets[i]);
        EXPECT_EQ(home()->skin(i)->currentState(), "up");
    }
}

// Each button's icon drawn on the stage (density 1 offscreen: the half-size file) has loaded.
TEST_F(HomeViewTest, EveryButtonShowsItsIcon) {
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const QVariantMap b = home()->buttons().at(i).toMap();
        QQuickItem* icon = cvl::test::findItem(button(i), "iconDisplay");
        ASSERT_NE(icon, nullptr);
        // Mirrors the layout's choice: the small file up to a scale of 1, the large one above it.
        const QUrl expected = stage->densityScale() <= 1 ? b.value("smallIcon").toUrl() : b.value("icon").toUrl();
        EXPECT_EQ(icon->property("source").toUrl(), expected);
        EXPECT_EQ(icon->property("status").toInt(), 1);  // Image.Ready
    }
}

TEST_F(HomeViewTest, EachButtonPushesItsScreenWithNoDataAlsoAfterComingBack) {
    for (const char* name : kTargets) nav.registerScreen<TargetScreen>(name);
    for (int i = 0; i < 8; ++i) {
        // The second visit uses the home screen rebuilt by popView, so its new buttons must work
        // like the first ones.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(std::string(kTargets[i]) + " visit " + std::to_string(visit));
            press(i);
            ASSERT_EQ(nav.length(), 2);
            EXPECT_EQ(nav.activeViewName(), kTargets[i]);
            EXPECT_TRUE(nav.activeView()->data().isNull());
            nav.popView();
            ASSERT_TRUE(home());
            // Deletes the popped screen now, so that the next press starts with nothing left over
            // from this visit.
            cvl::test::processDeferredDeletes();
        }
    }
}

TEST_F(HomeViewTest, AButtonWhoseScreenIsNotBuiltYetDoesNothing) {
    // Turns null if the screen is deleted, so the last check tells the same home screen from a
    // rebuilt one.
    QPointer<Screen> before = nav.activeView();
    press(2);
    cvl::test::processDeferredDeletes();
    EXPECT_EQ(nav.length(), 1);
    EXPECT_EQ(nav.activeView(), before.data());
}

TEST_F(HomeViewTest, PressingShowsTheDownStateUntilRelease) {
    QQuickItem* b = button(0);
    ASSERT_NE(b, nullptr);
    // Mouse events go to the window and therefore need window coordinates, not the button's own.
    const QPoint at = cvl::test::windowRect(b).center().toPoint();
    QTest::mousePress(stage->window(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(home()->skin(0)->currentState(), "down");
    EXPECT_NE(cvl::test::findItem(b, "hldownstroke1"), nullptr);
    QTest::mouseMove(stage->window(), QPoint(2, 2));  // slide off: no push on release
    QTest::mouseRelease(stage->window(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_NE(home()->skin(0)->currentState(), "down");
}

TEST_F(HomeViewTest, ADisabledButtonPushesNothing) {
    // Registered so that a push would succeed; otherwise the test would pass for the wrong reason.
    nav.registerScreen<TargetScreen>("Events");
    home()->skin(1)->setEnabled(false);
    press(1);
    // Calls the handler directly, past the input handling, so the handler itself has to respect
    // the disabled state.
    home()->button_clickHandler(1);
    EXPECT_EQ(nav.length(), 1);
}

}  // namespace
