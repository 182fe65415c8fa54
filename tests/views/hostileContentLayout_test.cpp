// A hostile site's content in the real layouts: row icons that decode to a huge size are
// decoded at their drawn size, a huge label or message line is drawn elided from a bounded part
// of its text while the record keeps it whole, and the same huge picture on a detail or a pan
// and zoom screen is decoded bounded while its status hides the busy indicator as before.
#include <gtest/gtest.h>

#include <QQuickWindow>
#include <cmath>

#include "support/app/devSiteScreenTest.h"
#include "support/app/hostileStageTest.h"
#include "support/app/siteRouting.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/listingDisplay.h"
#include "views/livecams.h"

namespace cvl::test {
namespace {

class HostileContentLayout : public HostileStageTest {
protected:
    static void SetUpTestSuite() {
        HostileStageTest::SetUpTestSuite();
        hostile->serve("/custom/domain_1/image_files/1_photo_7.png", {.contentType = "image/png", .body = hugePng(5600, 5600)});
    }
    void SetUp() override {
        StageScreenTest::SetUp();
        ui::Picture::setDefaultNetworkAccessManager(&pictures);
        navigator.registerScreen<listingDisplay>("listingDisplay");
        navigator.registerScreen<livecams>("livecams");
        loadStage(&images);
    }
    listingResults* openListings(std::vector<Value> listings) {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        navigator.pushView("listingResults", Value(sub));
        transport->replyResult(onlyRequestTo("ListingService1.getListingByID"), gatewayList(std::move(listings)));
        QCoreApplication::processEvents();
        return qobject_cast<listingResults*>(navigator.activeView());
    }
    qreal pixelRatio() const { return stage->window()->devicePixelRatio(); }

    RoutingNetworkAccessManagerFactory images{hostile->baseUrl()};
    RoutingNetworkAccessManager pictures{hostile->baseUrl()};
};

TEST_F(HostileContentLayout, RowIconsAreDecodedAtTheirDrawnSize) {
    std::vector<Value> listings;
    for (int i = 0; i < 12; ++i)
        listings.push_back(gatewayObject({{"title", Value("Listing " + std::to_string(i))},
                                          {"prefix", Value("1_")}, {"thumb_id", Value(7)}, {"type", Value("png")}}));
    ASSERT_NE(openListings(std::move(listings)), nullptr);
    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    QQuickItem* row = findItem(list, "row0");
    ASSERT_NE(row, nullptr);
    QQuickItem* icon = findItem(row, "rowIcon");
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon->property("status").toInt() == 1; }, 10000));  // Image.Ready

    // Icon height 50, width not fixed: drawn at most twice as wide as high.
    const qreal height = icon->height();
    EXPECT_GT(height, 0);
    QQuickItem* picture = findItem(icon, "rowIconPicture");
    ASSERT_NE(picture, nullptr);
    const QSizeF decoded(picture->property("implicitWidth").toReal(), picture->property("implicitHeight").toReal());
    EXPECT_GT(decoded.height(), 0);
    EXPECT_LE(decoded.height(), std::ceil(height * pixelRatio()));
    EXPECT_LE(decoded.width(), std::ceil(2 * height * pixelRatio()));
    EXPECT_EQ(icon->width(), height);  // a square picture draws square, filling its box
    EXPECT_EQ(picture->width(), height);
    EXPECT_EQ(picture->height(), height);
}

TEST_F(HostileContentLayout, AHugeLabelOrMessageIsDrawnElidedAndTheRecordKeepsIt) {
    const std::string huge(7'000'000, 'w');  // under the reply cap
    listingResults* screen =
        openListings({gatewayObject({{"title", Value(huge)}, {"phone", Value(huge)}, {"thumb_id", Value(1)}})});
    ASSERT_NE(screen, nullptr);
    QQuickItem* row = findItem(item("list"), "row0");
    ASSERT_NE(row, nullptr);
    for (const char* name : {"rowLabel", "rowMessage"}) {
        SCOPED_TRACE(name);
        const QString drawn = findItem(row, name)->property("text").toString();
        EXPECT_EQ(drawn.size(), ui::maximumRowText);
        EXPECT_TRUE(drawn.endsWith(QChar(0x2026)));
        EXPECT_TRUE(drawn.startsWith("www"));
    }
    const ListPtr* answer = screen->getListingByIDResult.lastResult().get<ListPtr>();
    ASSERT_TRUE(answer && *answer);
    const auto record = std::dynamic_pointer_cast<LesitingReturn>(*(*answer)->items.at(0).get<RecordPtr>());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title()->size(), huge.size());
    EXPECT_EQ(record->phone()->size(), huge.size());
}

TEST_F(HostileContentLayout, AHugeDetailOrPanAndZoomPictureIsDecodedBoundedAndItsStatusHidesTheIndicator) {
    auto listing = std::make_shared<LesitingReturn>();
    listing->prefix("1_");
    listing->thumb_id(7);
    listing->type("png");
    auto camera = std::make_shared<Web_Cams>();
    camera->big_url(imageFolder + "1_photo_7.png");
    for (const PictureScreen& c : pictureScreens(listing, camera)) {
        SCOPED_TRACE(c.screen);
        ui::Picture* picture = showPicture(c.screen, c.record, c.pictureName);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->status(), 200);
        EXPECT_EQ(picture->image().size(), c.maximum);  // a square picture, scaled down
        EXPECT_EQ(item(c.pictureName)->implicitWidth(), c.maximum.width());  // drawn from the bounded image
        navigator.popView();
        processDeferredDeletes();
    }
}

}  // namespace
}  // namespace cvl::test
