/*
 * Drives a ScreenNavigator through pushes and pops and compares the calls its screens receive with
 * an expected log. LoggingScreen appends a line for each life cycle step to a vector owned by the
 * fixture, so the order across several screens can be checked, and takeLog empties it between
 * steps. The base fixture has no stage; the derived one loads a Stage with a small QML layout to
 * test sizes, keys, bar and background. A replaced screen is deleted later, so a test must call
 * processDeferredDeletes before it expects the object to be gone.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ui/ActionBar.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "support/app/uiTestSupport.h"

using cvl::ui::Screen;
using cvl::ui::ScreenNavigator;
using cvl::ui::Stage;

namespace {

// A screen that writes its life cycle into a shared log.
class LoggingScreen : public Screen {
public:
    // The log is borrowed and must outlive the screen, whose destructor still writes to it. The
    // title is set here so that the action bar can show it from the first activation: "a" gives "a
    // title".
    LoggingScreen(const Context& c, std::vector<std::string>* log, QUrl layout)
        : Screen(c), log_(log), layout_(std::move(layout)) {
        setTitle(c.viewName + QStringLiteral(" title"));
        add("build");
    }
    ~LoggingScreen() override { add("destroyed"); }
    QUrl layoutUrl() const override { return layout_; }
    std::vector<QSizeF> layouts;

protected:
    void onContentCreated(QQuickItem*) override { add("content"); }
    void onActivate() override { add("activate"); }
    void onDeactivate() override { add("deactivate"); }
    void onRemoving() override { add("removing"); }
    // Sizes go into a list of their own, so a layout pass does not disturb the expected log
    // sequences.
    void onLayout(const QSizeF& size) override { layouts.push_back(size); }

private:
    // Writes entries such as "activate a". The destructor may call it too, because the Screen part
    // that holds the name is still alive then.
    void add(const char* what) { log_->push_back(std::string(what) + " " + viewName().toStdString()); }
    std::vector<std::string>* log_;
    QUrl layout_;
};

class ScreenNavigatorTest : public ::testing::Test {
protected:
    // The factory runs for each build of the screen, so a pop calls it again. It holds the layout
    // by value because it runs after this method has returned.
    void registerLogging(const QString& name, QUrl layout = {}) {
        nav.registerScreen(name, [this, layout](const Screen::Context& c) -> Screen* {
            return new LoggingScreen(c, &log, layout);
        });
    }
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) registerLogging(QString::fromLatin1(name));
    }
    // The cast relies on the factories here building nothing but LoggingScreen. It gives null
    // while the stack is empty.
    LoggingScreen* live() const { return static_cast<LoggingScreen*>(nav.activeView()); }
    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    // Declared before nav and so destroyed after it: the navigator's destructor removes the live
    // screen, which still writes here.
    std::vector<std::string> log;
    ScreenNavigator nav;
};

using Log = std::vector<std::string>;

TEST_F(ScreenNavigatorTest, PushBuildsTheScreenWithItsDataThenActivatesIt) {
    QSignalSpy active(&nav, &ScreenNavigator::activeViewChanged);
    QSignalSpy length(&nav, &ScreenNavigator::lengthChanged);
    nav.pushView("a", cvl::Value("first"));

    ASSERT_NE(live(), nullptr);
    EXPECT_EQ(live()->viewName(), "a");
    ASSERT_NE(live()->data().text(), nullptr);
    EXPECT_EQ(*live()->data().text(), "first");
    EXPECT_EQ(live()->navigator(), &nav);
    EXPECT_TRUE(live()->isActive());
    EXPECT_EQ(nav.length(), 1);
    EXPECT_EQ(takeLog(), (Log{"build a", "activate a"}));
    ASSERT_EQ(active.count(), 1);
    EXPECT_EQ(active.at(0).at(0).value<Screen*>(), live());
    ASSERT_EQ(length.count(), 1);
    EXPECT_EQ(length.at(0).at(0).toInt(), 1);
}

TEST_F(ScreenNavigatorTest, PushWithoutDataGivesNull) {
    nav.pushView("a");
    EXPECT_TRUE(live()->data().isNull());
}

TEST_F(ScreenNavigatorTest, PushDiscardsTheCoveredScreenBeforeBuildingTheNewOne) {
    nav.pushView("a");
    QPointer<Screen> first = live();
    takeLog();

    nav.pushView("b");
    // The covered screen gets its last calls before the new one is constructed, so the two are
    // never active together.
    EXPECT_EQ(takeLog(), (Log{"deactivate a", "removing a", "build b", "activate b"}));
    EXPECT_FALSE(first.isNull()) << "destroyed later, it may be the caller";
    EXPECT_FALSE(first->isActive());
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(takeLog(), (Log{"destroyed a"}));
    // The object of a is gone, but its entry still counts: the stack keeps what is needed to build
    // it again.
    EXPECT_EQ(nav.length(), 2);
}

TEST_F(ScreenNavigatorTest, PopRebuildsThePreviousScreenFromItsClassAndData) {
    // A shared list lets the test compare addresses at the end, which tells the same list from an
    // equal copy.
    auto list = std::make_shared<cvl::List>();
    nav.pushView("a", cvl::Value(list));
    QPointer<Screen> firstA = live();
    nav.pushView("b", cvl::Value("for b"));
    QPointer<Screen> b = live();
    // Deletes the first a now, so that its "destroyed a" entry is thrown away by takeLog and does
    // not turn up in the log of the pop.
    cvl::test::processDeferredDeletes();
    takeLog();

    QSignalSpy length(&nav, &ScreenNavigator::lengthChanged);
    nav.popView();
    EXPECT_EQ(takeLog(), (Log{"deactivate b", "removing b", "build a", "activate a"}));
    ASSERT_NE(live(), nullptr);
    EXPECT_EQ(live()->viewName(), "a");
    EXPECT_TRUE(firstA.isNull()) << "a new instance, not the covered one";
    const auto* data = live()->data().get<cvl::ListPtr>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->get(), list.get()) << "the very data it was pushed with";
    EXPECT_EQ(nav.length(), 1);
    ASSERT_EQ(length.count(), 1);
    EXPECT_EQ(length.at(0).at(0).toInt(), 1);
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(b.isNull());
}

TEST_F(ScreenNavigatorTest, PushOfAnUnregisteredNameDoesNothing) {
    nav.pushView("a");
    Screen* before = live();
    takeLog();
    QSignalSpy active(&nav, &ScreenNavigator::activeViewChanged);

    // No factory has this name, so the push must be refused before the live screen is touched: a
    // "deactivate a" in the log would mean the check came too late.
    nav.pushView("listingCategories");
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(live(), before);
    EXPECT_TRUE(before->isActive());
    EXPECT_EQ(nav.length(), 1);
    EXPECT_EQ(active.count(), 0);
}

TEST_F(ScreenNavigatorTest, PopOfTheOnlyScreenKeepsIt) {
    nav.popView();  // empty stack: nothing to do
    EXPECT_EQ(nav.activeView(), nullptr);

    nav.pushView("a");
    Screen* only = live();
    takeLog();
    nav.popView();
    nav.popView();
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(live(), only);
    EXPECT_TRUE(only->isActive());
    EXPECT_EQ(nav.length(), 1);
}

TEST_F(ScreenNavigatorTest, AScreenMayPushFromItsOwnHandler) {
    nav.registerScreen("self", [this](const Screen::Context& c) -> Screen* {
        auto* s = new LoggingScreen(c, &log, {});
        // The nested push runs while the outer pushView("self") is still activating the screen, so
        // self is removed inside its own signal. Deferred deletion keeps it alive until the
        // handler has returned.
        QObject::connect(s, &Screen::viewActivate, s, [s] {
            if (s->data().isNull()) s->navigator()->pushView("b");
        });
        return s;
    });
    nav.pushView("self");
    // The outer push must not make self the live screen again as it returns. Both entries count:
    // self below, b on top.
    EXPECT_EQ(live()->viewName(), "b");
    EXPECT_EQ(nav.length(), 2);
    cvl::test::processDeferredDeletes();
}

TEST_F(ScreenNavigatorTest, DestroyingTheNavigatorRemovesTheLiveScreen) {
    auto own = std::make_unique<ScreenNavigator>();
    own->registerScreen("a", [this](const Screen::Context& c) -> Screen* { return new LoggingScreen(c, &log, {}); });
    own->pushView("a");
    takeLog();
    // No deferred deletes are processed after this, so "destroyed a" in the log shows that the
    // navigator's destructor deletes the live screen at once.
    own.reset();
    EXPECT_EQ(takeLog(), (Log{"deactivate a", "removing a", "destroyed a"}));
}

TEST_F(ScreenNavigatorTest, ActionBarFollowsTheActiveScreen) {
    cvl::ui::ActionBar* bar = nav.actionBar();
    EXPECT_FALSE(bar->isVisible());
    nav.pushView("a");
    EXPECT_EQ(bar->title(), "a title");
    EXPECT_TRUE(bar->isVisible());

    // Created after the push, so the change to "a title" is not counted and the rename alone gives
    // 1.
    QSignalSpy title(bar, &cvl::ui::ActionBar::titleChanged);
    live()->setTitle("renamed");
    EXPECT_EQ(bar->title(), "renamed");
    EXPECT_EQ(title.count(), 1);
    live()->setActionBarVisible(false);
    EXPECT_FALSE(bar->isVisible());

    nav.pushView("b");
    EXPECT_EQ(bar->title(), "b title");
    // Visibility belongs to the screen: b starts with its bar shown, although a had hidden its
    // own.
    EXPECT_TRUE(bar->isVisible());
    cvl::test::processDeferredDeletes();
}

// With a window: the screens' layouts, the back key, the layout pass.
class ScreenNavigatorStageTest : public ScreenNavigatorTest {
protected:
    // Replaces the base SetUp, so a and b are registered with a layout and c is not registered at
    // all. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("probe.qml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The required property makes creation fail unless the screen is passed in at that moment.
        // The object name, such as "probe_a", is what probe() searches for.
        f.write("import QtQuick\n"
                "Item { required property QtObject screen; objectName: \"probe_\" + screen.viewName }\n");
        // Closing writes out the buffered text, which must be on disk before a push loads the
        // layout.
        f.close();
        for (const char* name : {"a", "b"})
            registerLogging(QString::fromLatin1(name), QUrl::fromLocalFile(dir.filePath("probe.qml")));
        stage = std::make_unique<Stage>(&nav);
        ASSERT_TRUE(stage->load());
        stage->show(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage->window()));
    }
    // The screens go first, while the stage showing their layouts still exists. The stage then
    // goes before the navigator it points to, which belongs to the base fixture.
    void TearDown() override {
        nav.clear();
        stage.reset();
    }
    QQuickItem* probe(const char* name) const {
        return cvl::test::findItem(stage->contentArea(), QStringLiteral("probe_") + name);
    }

    QTemporaryDir dir;
    std::unique_ptr<Stage> stage;
};

TEST_F(ScreenNavigatorStageTest, TheLiveScreensLayoutFillsTheContentAreaAndGoesAtOnce) {
    nav.pushView("a");
    QPointer<QQuickItem> a = probe("a");
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(live()->content(), a.data());
    EXPECT_EQ(a->parentItem(), stage->contentArea());
    EXPECT_EQ(a->size(), stage->contentArea()->size());
    // Without this, two empty sizes would satisfy the comparison above.
    EXPECT_GT(a->width(), 0);
    // The layout is created between construction and activation, so a screen can use its content
    // in onActivate.
    EXPECT_EQ(takeLog(), (Log{"build a", "content a", "activate a"}));

    nav.pushView("b");
    EXPECT_EQ(probe("a"), nullptr) << "off the stage at once";
    // Both must hold: the item still exists, as its deletion is deferred, and it is no longer
    // visible.
    EXPECT_FALSE(a.isNull() || a->isVisible());
    ASSERT_NE(probe("b"), nullptr);
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(a.isNull());
}

TEST_F(ScreenNavigatorStageTest, TheBackKeysPop) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Back}) {
        nav.pushView("a");
        nav.pushView("b");
        // Taken anew for each key, since the first round leaves a on the stack: the length goes
        // from 2 to 1 for the first key and from 3 to 2 for the second.
        const int before = nav.length();
        QTest::keyClick(stage->window(), key);
        EXPECT_EQ(nav.length(), before - 1) << key;
        EXPECT_EQ(nav.activeViewName(), "a") << key;
        ASSERT_NE(probe("a"), nullptr);
        cvl::test::processDeferredDeletes();
    }
}

TEST_F(ScreenNavigatorStageTest, LayoutPassAfterActivationAndOnEveryResize) {
    nav.pushView("a");
    ASSERT_EQ(live()->layouts.size(), 1u);
    EXPECT_EQ(live()->layouts.back(), QSizeF(Stage::defaultSize));

    stage->window()->resize(600, 400);
    QCoreApplication::processEvents();
    ASSERT_FALSE(live()->layouts.empty());
    // Just the last pass is compared, so one resize may cause several. The size is that of the
    // whole window, action bar included.
    EXPECT_EQ(live()->layouts.back(), QSizeF(600, 400));
    EXPECT_EQ(probe("a")->width(), 600);
}

}  // namespace

namespace {

TEST_F(ScreenNavigatorStageTest, TheStageShowsTheActiveScreensBarAndBackground) {
    stage->setBackgroundColor(QColor(219, 214, 214));
    nav.registerScreen("picture", [this](const Screen::Context& c) -> Screen* {
        auto* s = new LoggingScreen(c, &log, {});
        // Set in the factory, before activation, so the stage finds the hidden bar and the black
        // background as soon as the screen becomes active.
        s->setActionBarVisible(false);
        s->setBackgroundColor(Qt::black);
        return s;
    });
    QQuickItem* bar = cvl::test::findItem(stage->root(), "actionBar");
    QQuickItem* background = cvl::test::findItem(stage->root(), "contentBackground");
    ASSERT_TRUE(bar && background);

    nav.pushView("picture");
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(stage->contentArea()->y(), 0);
    EXPECT_EQ(stage->contentArea()->height(), stage->stageHeight());
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(Qt::black));

    nav.pushView("a");
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(stage->contentArea()->y(), bar->height());
    // The black belonged to the picture screen. Screen a sets no colour, so the stage returns to
    // its own.
    EXPECT_EQ(background->property("color").value<QColor>(), QColor(219, 214, 214)) << "the app's default";
    cvl::test::processDeferredDeletes();
}

}  // namespace
