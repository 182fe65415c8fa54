/*
 * Checks how web views attach to a stage, which addresses they load and where they are drawn. The
 * first tests use a stage that is not loaded, which is enough for attachment and addresses. The
 * next ones load it, so that an attached view gets an item in the overlay, and the last shows the
 * window, opens a page from a local site and compares pixels. Stage, viewport and address are set
 * in different orders across the tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "DevSite.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/uiTestSupport.h"

using cvl::ui::ScreenNavigator;
using cvl::ui::Stage;
using cvl::ui::StageWebView;

namespace {

// Counts by object name among the overlay's direct children, so other items there do not matter.
QList<QQuickItem*> webViewItems(const Stage& stage) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : stage.overlay()->childItems())
        if (child->objectName() == "stageWebView") items << child;
    return items;
}

class StageWebViewTest : public ::testing::Test {
protected:
    // Must come before the stage, which takes its address and has to be destroyed first.
    ScreenNavigator nav;
    Stage stage{&nav};
};

TEST_F(StageWebViewTest, AttachingAndDetachingChangesTheStagesWebViews) {
    StageWebView a, b;
    a.setStage(&stage);
    b.setStage(&stage);
    // Attaching again neither adds a second entry nor moves a to the end: the order stays a, b.
    a.setStage(&stage);  // once only
    EXPECT_EQ(StageWebView::attachedTo(&stage), (QList<StageWebView*>{&a, &b}));

    a.setStage(nullptr);
    EXPECT_EQ(StageWebView::attachedTo(&stage), QList<StageWebView*>{&b});
    EXPECT_FALSE(a.isAttached());
    {
        // Goes out of scope while still attached, so its destructor has to take it off the stage's
        // list.
        StageWebView gone;
        gone.setStage(&stage);
    }
    EXPECT_EQ(StageWebView::attachedTo(&stage), QList<StageWebView*>{&b});
}

TEST_F(StageWebViewTest, DisposeDetachesAndDestroys) {
    QPointer<StageWebView> view = new StageWebView;
    view->setStage(&stage);
    view->dispose();
    EXPECT_TRUE(StageWebView::attachedTo(&stage).isEmpty());
    // The object can still be asked here because dispose detaches at once but leaves the deletion
    // for later.
    EXPECT_TRUE(view->isDisposed());
    view->setStage(&stage);  // a disposed web view stays off the stage
    EXPECT_TRUE(StageWebView::attachedTo(&stage).isEmpty());
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(view.isNull());
}

TEST_F(StageWebViewTest, LoadsAWebAddressExactlyAsWrittenAndNothingElse) {
    StageWebView view;
    QSignalSpy loads(&view, &StageWebView::loadRequested);
    for (const QString text : {"http://127.0.0.1:8888/a b?q=1&x=y#top", "https://lake.test/%7Emenu", "HTTP://lake.test/"}) {
        SCOPED_TRACE(text.toStdString());
        view.loadURL(text);
        // The text is kept as written, while url holds the parsed form; the two are compared
        // separately.
        EXPECT_EQ(view.loadedText(), text);
        EXPECT_EQ(view.url(), QUrl(text));
        EXPECT_EQ(loads.takeLast().at(0).toUrl(), QUrl(text));
    }
    // Not over the web: nothing to load, whatever the spelling.
    for (const QString text : {"localhost/sites/lake side.html", "about:blank", "file:///etc/passwd", "FILE:///etc/passwd",
                               " file:///etc/passwd", "fi\nle:///etc/passwd", "data:text/html,<b>x</b>",
                               "qrc:/Cindervale/Ui/Stage.qml", "javascript:alert(1)", "//127.0.0.1:8888/a", "http:/a", ""}) {
        SCOPED_TRACE(text.toStdString());
        view.loadURL(text);
        EXPECT_EQ(view.loadedText(), text);
        EXPECT_TRUE(view.url().isEmpty());
        // The signal is sent for a refused text too, carrying an empty URL, so takeLast finds an
        // entry in each round.
        EXPECT_TRUE(loads.takeLast().at(0).toUrl().isEmpty());
    }
}

TEST_F(StageWebViewTest, AStageThatGoesTakesItsWebViewsOff) {
    StageWebView view;
    {
        ScreenNavigator otherNav;
        Stage other(&otherNav);
        view.setStage(&other);
        ASSERT_EQ(StageWebView::attachedTo(&other).size(), 1);
    }
    // The view outlives the stage here, so the stage's end must clear the view's link to it.
    EXPECT_FALSE(view.isAttached());
}

// On a loaded stage each attached web view is one item of the overlay, at its viewport.
class LoadedStageWebViewTest : public StageWebViewTest {
protected:
    void SetUp() override { ASSERT_TRUE(stage.load()); }
};

TEST_F(LoadedStageWebViewTest, DrawsOneItemAtTheViewportAboveEverything) {
    // The unique_ptr frees the view if an ASSERT leaves the test early. Once dispose has run it
    // must give up ownership, or the view would be deleted twice.
    auto view = std::make_unique<StageWebView>();
    view->setViewPort(QRect(0, 75, 480, 800));
    view->setStage(&stage);
    view->loadURL("http://127.0.0.1:1/closed");

    ASSERT_EQ(webViewItems(stage).size(), 1);
    QQuickItem* item = view->item();
    ASSERT_EQ(item, webViewItems(stage).first());
    EXPECT_EQ(cvl::test::windowRect(item), QRectF(0, 75, 480, 800));
    EXPECT_GT(stage.overlay()->z(), stage.contentArea()->z());
    QQuickItem* web = cvl::test::findItem(item, "webView");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->property("url").toUrl(), QUrl("http://127.0.0.1:1/closed"));
    EXPECT_EQ(view->location(), "http://127.0.0.1:1/closed");

    // An attached view moves its item at once; no new attachment or load is needed.
    view->setViewPort(QRect(0, 0, 800, 480));
    EXPECT_EQ(cvl::test::windowRect(item), QRectF(0, 0, 800, 480));

    view->dispose();
    EXPECT_TRUE(webViewItems(stage).isEmpty());
    view.release();  // disposed: it deletes itself
    cvl::test::processDeferredDeletes();
}

TEST_F(LoadedStageWebViewTest, ALoadBeforeAttachingShowsOnceAttached) {
    StageWebView view;
    view.loadURL("http://127.0.0.1:1/early");
    view.setStage(&stage);
    // The item is made on attaching, after the load request, so it has to take the address the
    // view remembered.
    QQuickItem* web = cvl::test::findItem(view.item(), "webView");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->property("url").toUrl(), QUrl("http://127.0.0.1:1/early"));
    view.setStage(nullptr);
    EXPECT_TRUE(webViewItems(stage).isEmpty());
}

TEST_F(LoadedStageWebViewTest, ThePageShowsInTheViewportOnly) {
    cvl::devsite::DevSite site;
    ASSERT_NE(site.listen(0), 0);
    stage.show(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(stage.window()));

    StageWebView view;
    view.setStage(&stage);
    view.setViewPort(QRect(0, 75, 480, 800));
    view.loadURL(site.baseUrl().toString() + "/maps?q=Dock%20Road");
    QQuickItem* web = cvl::test::findItem(view.item(), "webView");
    ASSERT_NE(web, nullptr);
    // The title shows that the page has loaded and that the query arrived decoded: "Dock%20Road"
    // became "Dock Road". Loading is asynchronous, hence the wait of up to 15 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web->property("title").toString() == "Dock Road - Map"; }, 15000));
    QTest::qWait(200);  // the first frame

    const QImage shot = stage.window()->grabWindow();
    QDir().mkpath(CVL_TEST_OUTPUT_DIR);
    shot.save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/stageWebView.png"));
    // The sample point lies 120 of 480 across and 280 of 800 down the viewport, which is 25% and
    // 35% and so inside the lake. The 75 added to y is the viewport's top edge.
    const QColor lake(0xa9, 0xd3, 0xea);
    // Adds up the differences of the three channels: 9 off in each gives 27 and passes, 10 in each
    // gives 30 and fails. This leaves room for small rendering differences.
    auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 30;
    };
    // The map's lake lies at 8% to 42% across and 12% to 56% down the page.
    EXPECT_TRUE(near(shot.pixelColor(120, 75 + 280), lake)) << shot.pixelColor(120, 75 + 280).name().toStdString();
    // At y = 40 the point is above the viewport's top edge at 75, so the page must not have
    // painted there.
    EXPECT_FALSE(near(shot.pixelColor(120, 40), lake));
}

}  // namespace
