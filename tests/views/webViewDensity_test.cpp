// The web pages' places in an offscreen 480x800 stage at the densities phones have: the
// website page below the action bar, the conditions page in its band, the map page over all.
#include <gtest/gtest.h>

#include <QQuickWindow>

#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/devSiteScreenTest.h"
#include "views/highwayconditions.h"
#include "views/highwaylist.h"
#include "views/maplisting.h"
#include "views/viewWebsite.h"

namespace cvl::test {
namespace {

// Runs each test at several density scales on a loaded stage. The scale is set after the stage
// exists and before a test pushes a screen, so pages are first placed at that density.
class WebViewDensity : public StageScreenTest, public testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<viewWebsite>("viewWebsite");
        navigator.registerScreen<maplisting>("maplisting");
        navigator.registerScreen<highwaylist>("highwaylist");
        navigator.registerScreen<highwayconditions>("highwayconditions");
        // A fatal failure inside a helper returns from the helper alone. This wrapper also ends
        // SetUp, so the stage is not used after a failed load.
        ASSERT_NO_FATAL_FAILURE(loadStage());
        stage->setDensityScale(GetParam());
    }
    ui::StageWebView* onlyWebView() const {
        const auto views = ui::StageWebView::attachedTo(stage.get());
        // ASSERT macros cannot be used in a function that returns a value, so a wrong count is
        // recorded here and null is returned for the caller to assert on.
        EXPECT_EQ(views.size(), 1);
        return views.size() == 1 ? views.front() : nullptr;
    }
    QRectF actionBar() const { return windowRect(stage->root()->findChild<QQuickItem*>("actionBar")); }
    int scaled(int size) const { return qRound(size * GetParam()); }
};

TEST_P(WebViewDensity, TheWebsitePageStartsBelowTheActionBarAtEveryDensity) {
    navigator.pushView("viewWebsite", Value("about:blank"));
    ui::StageWebView* web = onlyWebView();
    ASSERT_NE(web, nullptr);
    // Only the offset scales; width and height stay those of the stage. At density 3 the page
    // starts at 225, below a bar 168 high.
    EXPECT_EQ(web->viewPort(), QRect(0, scaled(75), 480, 800));
    EXPECT_DOUBLE_EQ(actionBar().height(), scaled(56));
    ASSERT_NE(web->item(), nullptr);
    EXPECT_GE(windowRect(web->item()).top(), actionBar().bottom());

    // A layout pass (the device turns) places it again from the new size, at the same density.
    stage->window()->resize(800, 480);
    // The new layout may arrive after resize() returns, so the test waits for the new width before
    // it compares.
    ASSERT_TRUE(QTest::qWaitFor([&] { return web->viewPort().width() == 800; }));
    EXPECT_EQ(web->viewPort(), QRect(0, scaled(75), 800, 480));
    EXPECT_GE(windowRect(web->item()).top(), actionBar().bottom());
}

TEST_P(WebViewDensity, TheMapPageCoversTheWholeStageAtEveryDensity) {
    navigator.pushView("maplisting", Value("12 Main Street 56471"));
    ui::StageWebView* map = onlyWebView();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->viewPort(), QRect(0, 0, 480, 800));
}

TEST_P(WebViewDensity, TheConditionsPageLiesInItsScaledBandBetweenTheLabelsAndTheSponsors) {
    navigator.pushView("highwaylist");
    const RecordPtr road = qobject_cast<highwaylist*>(navigator.activeView())->resortList.recordAt(0);
    navigator.pushView("highwayconditions", Value(road));
    auto* screen = qobject_cast<highwayconditions*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    // Sponsors are answered before anything is measured, so the band is checked with their reply
    // already in.
    answerSponsors(42);
    ASSERT_NE(screen->webView, nullptr);
    // The width stays at 480 while the other three values scale: density 2 gives 40, 500, 480,
    // 500.
    const QRect band(scaled(20), scaled(250), 480, scaled(250));
    EXPECT_EQ(screen->webView->viewPort(), band);
    ASSERT_NE(screen->webView->item(), nullptr);
    EXPECT_EQ(windowRect(screen->webView->item()), QRectF(band));

    QQuickItem* drawn = item("webBand");
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(windowRect(drawn).top(), band.top());
    // Written as top plus height because QRect::bottom() is one less than that, while
    // QRectF::bottom() is the exact sum.
    EXPECT_EQ(windowRect(drawn).bottom(), band.top() + band.height());
    EXPECT_LE(windowRect(item("labels")).bottom(), band.top());
    EXPECT_GE(windowRect(item("labels")).top(), actionBar().bottom());
}

// The suffix drops the fraction, giving x1, x2 and x3. Adding 1.5 would yield a second x1, and
// GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(Densities, WebViewDensity, testing::Values(1.0, 2.0, 3.0),
                         [](const auto& info) { return "x" + std::to_string(int(info.param)); });

}  // namespace
}  // namespace cvl::test
