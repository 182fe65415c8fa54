#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>

#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/uiTestSupport.h"

using cvl::ui::ScreenNavigator;
using cvl::ui::Stage;
using cvl::ui::StageWebView;

namespace {

QList<QQuickItem*> webViewItems(const Stage& stage) {
    QList<QQuickItem*> items;
    for (QQuickItem* child : stage.overlay()->childItems())
        if (child->objectName() == "stageWebView") items << child;
    return items;
}

class StageWebViewTest : public ::testing::Test {
protected:
    ScreenNavigator nav;
    Stage stage{&nav};
};

TEST_F(StageWebViewTest, AttachingAndDetachingChangesTheStagesWebViews) {
    StageWebView a, b;
    a.setStage(&stage);
    b.setStage(&stage);
    a.setStage(&stage);  // once only
    EXPECT_EQ(StageWebView::attachedTo(&stage), (QList<StageWebView*>{&a, &b}));

    a.setStage(nullptr);
    EXPECT_EQ(StageWebView::attachedTo(&stage), QList<StageWebView*>{&b});
    EXPECT_FALSE(a.isAttached());
    {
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
    EXPECT_TRUE(view->isDisposed());
    view->setStage(&stage);  // a disposed web view stays off the stage
    EXPECT_TRUE(StageWebView::attachedTo(&stage).isEmpty());
    cvl::test::processDeferredDeletes();
    EXPECT_TRUE(view.isNull());
}

TEST_F(StageWebViewTest, LoadsTheTextExactlyAsWritten) {
    StageWebView view;
    QSignalSpy loads(&view, &StageWebView::loadRequested);
    for (const QString text : {"localhost/sites/lake side.html", "http://127.0.0.1:8888/a b?q=1&x=y#top", "about:blank"}) {
        SCOPED_TRACE(text.toStdString());
        view.loadURL(text);
        EXPECT_EQ(view.loadedText(), text);
        EXPECT_EQ(view.url().toString(), text);
        EXPECT_EQ(view.url().scheme(), QUrl(text).scheme());
    }
    EXPECT_EQ(loads.count(), 3);
}

TEST_F(StageWebViewTest, AStageThatGoesTakesItsWebViewsOff) {
    StageWebView view;
    {
        ScreenNavigator otherNav;
        Stage other(&otherNav);
        view.setStage(&other);
        ASSERT_EQ(StageWebView::attachedTo(&other).size(), 1);
    }
    EXPECT_FALSE(view.isAttached());
}

// On a loaded stage each attached web view is one item of the overlay, at its viewport.
class LoadedStageWebViewTest : public StageWebViewTest {
protected:
    void SetUp() override { ASSERT_TRUE(stage.load()); }
};

TEST_F(LoadedStageWebViewTest, DrawsOneItemAtTheViewportAboveEverything) {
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
    QQuickItem* web = cvl::test::findItem(view.item(), "webView");
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->property("url").toUrl(), QUrl("http://127.0.0.1:1/early"));
    view.setStage(nullptr);
    EXPECT_TRUE(webViewItems(stage).isEmpty());
}

}  // namespace
