/*
 * Runs the whole app and checks its settings, the home screen as it is drawn, and the navigator's
 * stack under the home button, the back button and the device's back key. The fixture starts the
 * app and waits for the window to be exposed, because item positions and grabbed pictures depend
 * on a shown window. Tests find items by name below the stage's root, tap them and then run the
 * deferred deletions, so that a QPointer to a screen that was left can be checked for null.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QQuickWindow>

#include "cindervalelocal.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "support/app/uiTestSupport.h"
#include "views/cindervalelocalHomeView.h"

using cvl::ui::Screen;

namespace {

// A screen with data and no layout, to come back to.
class DataScreen : public Screen {
public:
    using Screen::Screen;
    QUrl layoutUrl() const override { return {}; }
};

// The whole app, started as main() starts it, in an offscreen window.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app.window()));
    }
    cvl::ui::ScreenNavigator* nav() const { return app.navigator(); }
    QQuickItem* item(const QString& name) const { return cvl::test::findItem(app.stage()->root(), name); }
    void tapItem(const QString& name) {
        QQuickItem* i = item(name);
        ASSERT_NE(i, nullptr) << name.toStdString();
        cvl::test::tap(app.window(), i);
        cvl::test::processDeferredDeletes();
    }
    // The rectangle must have an area and lie wholly inside the window; an item that reaches one
    // pixel past an edge fails. The name is added to each message because the callers loop over
    // many items.
    void expectShownInWindow(const QString& name) const {
        QQuickItem* i = item(name);
        ASSERT_NE(i, nullptr) << name.toStdString();
        EXPECT_TRUE(cvl::test::shows(i)) << name.toStdString();
        const QRectF r = cvl::test::windowRect(i);
        EXPECT_GT(r.width(), 0) << name.toStdString();
        EXPECT_GT(r.height(), 0) << name.toStdString();
        EXPECT_TRUE(QRectF(0, 0, app.window()->width(), app.window()->height()).contains(r)) << name.toStdString();
    }

    // A plain member: gtest builds a new fixture for each test, so each one starts with a fresh
    // app and a stack of one screen.
    cindervalelocal app;
};

TEST_F(AppTest, Settings) {
    EXPECT_EQ(app.firstView(), "cindervalelocalHomeView");
    EXPECT_EQ(cindervalelocal::applicationDPI, 160);
    EXPECT_EQ(app.splash().minimumDisplayTimeMs, 1000);
    EXPECT_EQ(app.splash().scaleMode, "letterbox");
    EXPECT_TRUE(app.splash().picture.isEmpty());
    EXPECT_EQ(app.backgroundColor(), QColor(219, 214, 214));
    // The stage holds its own colour, so this shows that the app's setting was passed on to it.
    EXPECT_EQ(app.stage()->backgroundColor(), QColor(219, 214, 214));
    EXPECT_DOUBLE_EQ(app.densityScale(), 1.0) << "an ordinary desktop screen, runtime DPI " << app.runtimeDPI();
    ASSERT_NE(app.styleSheet(), nullptr);
    // The cast gives null when the property is missing or holds something other than an object, so
    // this also proves that the style was built.
    EXPECT_TRUE(app.styleSheet()->property("messageStyle").value<QObject*>());

    cvl::ui::ActionBar* bar = nav()->actionBar();
    // An ASSERT and not an EXPECT, since front() on an empty list is undefined.
    ASSERT_EQ(bar->navigationContent().size(), 1);
    EXPECT_EQ(bar->navigationContent().front(), app.homeButton());
    EXPECT_EQ(app.homeButton()->icon(), QUrl("qrc:/src/assets/btn_home.png"));
    ASSERT_EQ(bar->actionContent().size(), 1);
    EXPECT_EQ(bar->actionContent().front(), app.backButton());
    EXPECT_EQ(app.backButton()->icon(), QUrl("qrc:/src/assets/btn_back.png"));
}

TEST_F(AppTest, StartsOnTheHomeScreenAndDrawsIt) {
    EXPECT_EQ(app.window()->size(), QSize(480, 800));
    EXPECT_EQ(nav()->length(), 1);
    ASSERT_NE(qobject_cast<cindervalelocalHomeView*>(nav()->activeView()), nullptr);
    EXPECT_TRUE(nav()->activeView()->data().isNull());

    for (const char* name : {"actionBar", "homeButton", "backButton", "actionBarTitle", "buttonsHolder"})
        expectShownInWindow(name);
    for (int i = 1; i <= 8; ++i) expectShownInWindow(QStringLiteral("homeButton%1").arg(i));
    EXPECT_EQ(item("actionBarTitle")->property("text").toString(), "Cindervale Lake");
    // Home button left, back button right, the bar above the screen.
    EXPECT_LT(cvl::test::windowRect(item("homeButton")).center().x(), 240);
    // 240 is the middle of the 480 pixel wide window.
    EXPECT_GT(cvl::test::windowRect(item("backButton")).center().x(), 240);
    EXPECT_LE(cvl::test::windowRect(item("actionBar")).bottom(), cvl::test::windowRect(item("buttonsHolder")).top());

    QImage shot = app.window()->grabWindow();
    ASSERT_FALSE(shot.isNull());
    // The grabbed picture is in device pixels: with a ratio of 2 it would be 960 x 1600.
    EXPECT_EQ(shot.size(), QSize(480, 800) * app.window()->devicePixelRatio());
    QDir().mkpath(CVL_TEST_OUTPUT_DIR);
    EXPECT_TRUE(shot.save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/home.png")));
    // Not a uniform picture: the background, the bar and the icons differ.
    const QRgb corner = shot.pixel(0, shot.height() - 1);
    // Making a QColor from a QRgb drops the alpha, so this compares red, green and blue.
    EXPECT_EQ(QColor(corner), QColor(219, 214, 214));
    EXPECT_NE(shot.pixel(shot.width() / 2, 10), corner) << "the action bar";
    // Samples every eighth pixel both ways. At 480 x 800 that is 60 x 100 = 6000 samples, and the
    // limit is 384000 / 64 / 5 = 1200, so more than a fifth of them must differ from the corner.
    int differing = 0;
    for (int y = 0; y < shot.height(); y += 8)
        for (int x = 0; x < shot.width(); x += 8) differing += shot.pixel(x, y) != corner;
    EXPECT_GT(differing, shot.width() * shot.height() / 64 / 5);
}

TEST_F(AppTest, HomeButtonOnTheHomeScreenPushesASecondOneAndBackShowsTheFirstAgain) {
    QPointer<Screen> first = nav()->activeView();
    tapItem("homeButton");
    EXPECT_EQ(nav()->length(), 2);
    EXPECT_EQ(nav()->activeViewName(), "cindervalelocalHomeView");
    // A pushed screen replaces the covered one, which is destroyed; what remains of it is its
    // entry on the stack, and so the length is still 2.
    EXPECT_TRUE(first.isNull());
    QPointer<Screen> second = nav()->activeView();
    EXPECT_TRUE(second->data().isNull());

    tapItem("backButton");
    EXPECT_EQ(nav()->length(), 1);
    EXPECT_EQ(nav()->activeViewName(), "cindervalelocalHomeView");
    EXPECT_TRUE(second.isNull());
    expectShownInWindow("homeButton8");
}

TEST_F(AppTest, HomeThenBackRebuildsTheScreenThatShowedWithItsData) {
    nav()->registerScreen<DataScreen>("detail");
    auto record = std::make_shared<cvl::Object>();
    nav()->pushView("detail", cvl::Value(record));
    QPointer<Screen> before = nav()->activeView();

    tapItem("homeButton");
    // Home, detail, home: the home button adds a screen and does not unwind the stack to the first
    // one.
    EXPECT_EQ(nav()->length(), 3);
    EXPECT_EQ(nav()->activeViewName(), "cindervalelocalHomeView");
    tapItem("backButton");

    EXPECT_EQ(nav()->length(), 2);
    ASSERT_EQ(nav()->activeViewName(), "detail");
    EXPECT_TRUE(before.isNull()) << "a new instance";
    const auto* data = nav()->activeView()->data().get<cvl::ObjectPtr>();
    ASSERT_NE(data, nullptr);
    // Comparing addresses shows that the rebuilt screen got the very same record, not an equal
    // copy.
    EXPECT_EQ(data->get(), record.get());
}

TEST_F(AppTest, BackOnTheOnlyScreenKeepsTheHomeScreen) {
    Screen* home = nav()->activeView();
    tapItem("backButton");
    QTest::keyClick(app.window(), Qt::Key_Back);
    EXPECT_EQ(nav()->length(), 1);
    // Compares the pointer and not the name, because a newly built home screen would have the same
    // name.
    EXPECT_EQ(nav()->activeView(), home);
    expectShownInWindow("homeButton1");
}

TEST_F(AppTest, TheDeviceBackKeyPops) {
    tapItem("homeButton");
    ASSERT_EQ(nav()->length(), 2);
    // The key goes to the window and not to an item, so it has to work whatever the screen shows.
    QTest::keyClick(app.window(), Qt::Key_Back);
    cvl::test::processDeferredDeletes();
    EXPECT_EQ(nav()->length(), 1);
}

}  // namespace
