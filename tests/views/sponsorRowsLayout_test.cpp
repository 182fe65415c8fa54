// The sponsored rows as the eight hosts draw them: in a grabbed frame, a sponsored row's
// background is light and its label is drawn in a colour that stands out from it.
#include <gtest/gtest.h>

#include <QImage>
#include <QQuickWindow>

#include "support/app/devSiteScreenTest.h"
#include "support/app/siteRouting.h"
#include "valueObjects/ClassifiedCategory.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/ClassifiedTopCategory.h"
#include "views/Events.h"
#include "views/classifiedCategorys.h"
#include "views/highwayconditions.h"
#include "views/livecams.h"
#include "views/roadRows.h"
#include "views/viewMap.h"

namespace cvl::test {
namespace {

// One screen and the data it is pushed with. The data is a function, so a record is built when its
// test runs and not while the parameters are being registered. PrintTo makes a failure show the
// name instead of raw bytes.
struct Host {
    const char* name;
    std::function<Value()> data;
    friend void PrintTo(const Host& h, std::ostream* os) { *os << h.name; }
};

class SponsorRowsLayout : public StageScreenTest, public testing::WithParamInterface<Host> {
protected:
    void SetUp() override {
        StageScreenTest::SetUp();
        navigator.registerScreen<Events>("Events");
        navigator.registerScreen<ClassifiedTopCategory>("ClassifiedTopCategory");
        navigator.registerScreen<classifiedCategorys>("classifiedCategorys");
        navigator.registerScreen<livecams>("livecams");
        navigator.registerScreen<viewMap>("viewMap");
        navigator.registerScreen<highwayconditions>("highwayconditions");
        ASSERT_NO_FATAL_FAILURE(loadStage(&images));
    }

    RoutingNetworkAccessManagerFactory images{site->baseUrl()};
};

TEST_P(SponsorRowsLayout, ASponsoredRowIsLightWithItsLabelReadable) {
    navigator.pushView(GetParam().name, GetParam().data());
    processDeferredDeletes();
    // Stops here if the push didn't bring up the host, because the items looked up below could
    // otherwise belong to a different screen.
    ASSERT_EQ(navigator.activeViewName(), GetParam().name);
    // The sponsored rows are made from this reply, so it has to come before list2 is searched for
    // row0.
    answerSponsors(42);

    QQuickItem* band = item("list2");
    ASSERT_NE(band, nullptr);
    QQuickItem* row = findItem(band, "row0");
    ASSERT_NE(row, nullptr);
    // The row may exist before it is laid out, so both its visibility and a height for the band
    // are awaited; a grab taken sooner could miss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(row) && band->height() > 0; }, 5000));
    QQuickItem* label = findItem(row, "rowLabel");
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(label->property("text").toString(), "Lakeside Marina");
    QTest::qWait(50);  // a frame with the rows

    const QImage frame = stage->window()->grabWindow();
    const qreal ratio = frame.devicePixelRatio();
    // Item positions are in logical units and the grabbed image is in device pixels. At a ratio of
    // 2, the point (10, 20) is read from pixel (20, 40); without the factor a dense display would
    // be sampled in the wrong place.
    const auto pixel = [&](QPointF at) { return frame.pixelColor((at * ratio).toPoint()); };
    // The row's own background: in its left margin, before the icon.
    const QRectF rowRect = windowRect(row);
    // For a row at (0, 100) that is 50 high, this reads the point (2, 125).
    const QColor background = pixel(rowRect.topLeft() + QPointF(2, rowRect.height() / 2));
    const QColor text = label->property("color").value<QColor>();
    EXPECT_GE(background.lightness(), 200) << background.name().toStdString();
    // Lightness runs from 0 to 255. With the background at 200 or more, a lighter label could
    // differ by 55 at most, so passing means that the label is the darker of the two.
    EXPECT_GE(std::abs(background.lightness() - text.lightness()), 100)
        << background.name().toStdString() << " under " << text.name().toStdString();

    // The label's glyphs are drawn in the frame: some of its pixels are as dark as its colour.
    const QRectF labelRect = windowRect(label);
    // Starts at the highest lightness, so any darker pixel replaces it. The scan goes through the
    // left half of the label in steps of one logical unit.
    int darkest = 255;
    for (qreal y = labelRect.top(); y < labelRect.bottom(); y += 1)
        for (qreal x = labelRect.left(); x < labelRect.left() + labelRect.width() / 2; x += 1)
            darkest = std::min(darkest, pixel(QPointF(x, y)).lightness());
    // Smoothed glyph edges blend with the background, so the darkest pixel may be a little lighter
    // than the label's colour: for a lightness of 0, up to 40 is accepted.
    EXPECT_LE(darkest, text.lightness() + 40);
    // Repeats the contrast check on what was drawn, not on the colour property. Over a background
    // of 230, some pixel must be at 130 or darker.
    EXPECT_GE(background.lightness() - darkest, 100);
}

Value category() {
    auto c = std::make_shared<ListingCategory>();
    c->id(3);
    c->root_id(3);
    c->title1(std::string("Dining"));
    return Value(RecordPtr(c));
}

Value topCategory() {
    auto c = std::make_shared<ClassifiedCategory>();
    c->id(2);
    return Value(RecordPtr(c));
}

// The name serves both as the screen to push and as the test's name, so it must be unique and made
// of letters and digits. Screens that need no record are pushed with a null value.
INSTANTIATE_TEST_SUITE_P(
    EightHosts, SponsorRowsLayout,
    testing::Values(
        Host{"listingCategories", [] { return Value(nullptr); }},
        Host{"listSubCategories", category},
        Host{"Events", [] { return Value(nullptr); }},
        Host{"ClassifiedTopCategory", [] { return Value(nullptr); }},
        Host{"classifiedCategorys", topCategory},
        Host{"livecams", [] {
                 auto camera = std::make_shared<Web_Cams>();
                 camera->Title(std::string("Harbour Marina"));
                 return Value(RecordPtr(camera));
             }},
        Host{"viewMap", [] {
                 return Value(RecordPtr(std::make_shared<TrailMapItem>(
                     "Shoreline Loop", "assets/trailmaps/shoreline-thumb.png", "6.2 mi", "")));
             }},
        Host{"highwayconditions", [] {
                 return Value(RecordPtr(std::make_shared<HighwayItem>("Highway 34", "assets/highways/highway-34.png",
                                                                      "Open", "")));
             }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cvl::test
