/*
 * Opens list screens in a real window, answers their gateway calls by hand and reads the resulting
 * items back by object name. A test pushes a view, takes the handle of each pending call, checks
 * the waiting state, replies, and then lets events run before it looks at rows. The fixture's
 * navigator feeds the stage, so whatever view is active is the one that lookups, taps and
 * screenshots work on.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include "cvl_settings.h"
#include "platform/ui/Stage.h"
#include "valueObjects/ListingCategory.h"
#include "views/ListScreenTest.h"

namespace cvl::test {
namespace {

// The list screens' real layouts in an offscreen window, answered by the scripted gateway.
class ListScreensLayout : public ListScreenTest {
protected:
    void SetUp() override {
        // The order matters: the stage's engine has to exist to create the style, and appStyle has
        // to be in the root context before load() so that bindings made during loading can resolve
        // it.
        ListScreenTest::SetUp();
        stage = std::make_unique<ui::Stage>(&navigator);
        QQmlComponent styleComponent(stage->engine(), QUrl("qrc:/Cindervale/Views/cindervalelocalStyle.qml"));
        style.reset(styleComponent.create());
        if (style) stage->engine()->rootContext()->setContextProperty("appStyle", style.get());
        ASSERT_TRUE(stage->load());
        stage->show(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage->window()));
    }
    void TearDown() override {
        // Views go first and their deferred deletes are run while the engine is still alive; only
        // then is the stage destroyed.
        navigator.clear();
        processDeferredDeletes();
        stage.reset();
        ListScreenTest::TearDown();
    }
    // The live layout's item of that name, also while it is out of the scene.
    QQuickItem* item(const QString& objectName) const {
        QQuickItem* root = navigator.activeView() ? navigator.activeView()->content() : nullptr;
        // findChild follows QObject ownership and not the visual parent, which is why an item
        // taken out of the scene is still found. Null when no view is active or nothing has that
        // name.
        return root ? root->findChild<QQuickItem*>(objectName) : nullptr;
    }
    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        stage->window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/%1.png").arg(name));
    }

    // Declared before the stage, so it is destroyed after it: the engine's context holds only a
    // plain pointer to this object.
    std::unique_ptr<QObject> style;
    std::unique_ptr<ui::Stage> stage;
};

TEST_F(ListScreensLayout, CategoriesAndSponsorsAreDrawnFromTheAnswers) {
    navigator.pushView("listingCategories");
    // Making the content created both lists: one call each.
    const std::size_t categories = onlyRequestTo("ListingCategoryService.getAllListingCategory");
    // The two handles keep the pending calls apart, so they can be answered in either order; here
    // the sponsors are answered first.
    const std::size_t sponsors = onlyRequestTo("ListingAdService.getAllListing");
    // Taken while the indicator is showing; the same pointer later proves that it was removed.
    QQuickItem* busy = item("bi");
    ASSERT_NE(busy, nullptr);
    EXPECT_TRUE(shows(busy));

    transport->replyResult(sponsors, gatewayList({gatewayObject({{"title", Value("Lakeside Marina")},
                                                                 {"prefix", Value("1_")},
                                                                 {"thumb_id", Value(42)},
                                                                 {"type", Value("jpg")}})}));
    transport->replyResult(categories,
                           gatewayList({gatewayObject({{"id", Value(1)}, {"title1", Value("Dining")}}),
                                        gatewayObject({{"id", Value(2)}, {"title1", Value("Lodging")}}),
                                        gatewayObject({{"id", Value(3)}, {"title1", Value("Outfitters")}})}));
    // Lets work queued by the replies run before the rows are looked up.
    QCoreApplication::processEvents();
    EXPECT_EQ(busy->parentItem(), nullptr);  // out of the content

    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    const QStringList expected{"Dining", "Lodging", "Outfitters"};
    for (int i = 0; i < expected.size(); ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(shows(row));
        EXPECT_EQ(findItem(row, "rowLabel")->property("text").toString(), expected[i]);
        EXPECT_EQ(findItem(row, "rowDecorator")->property("source").toUrl(),
                  QUrl("qrc:/src/assets/icons/rightarrow.gif"));
        // These records carry no photo fields, so the icon must be hidden and not merely empty.
        EXPECT_FALSE(findItem(row, "rowIcon")->isVisible());
    }
    // Alternating row colours.
    EXPECT_NE(findItem(list, "row0")->property("color"), findItem(list, "row1")->property("color"));

    QQuickItem* band = item("list2");
    ASSERT_NE(band, nullptr);
    QQuickItem* sponsor = findItem(band, "row0");
    ASSERT_NE(sponsor, nullptr);
    EXPECT_TRUE(shows(sponsor));
    EXPECT_GT(band->height(), 0);
    // At most a third of the content area, with one unit of slack for rounding: a height of 480
    // allows up to 161.
    EXPECT_LE(band->height(), stage->contentArea()->height() / 3 + 1);
    EXPECT_EQ(findItem(sponsor, "rowLabel")->property("text").toString(), "Lakeside Marina");
    // This text is not in the reply; the screen supplies it.
    EXPECT_EQ(findItem(sponsor, "rowMessage")->property("text").toString(), "Sponsor");
    // Prefix "1_", id 42 and type "jpg" from the reply become "1_photo_42.jpg" after the image
    // folder.
    EXPECT_EQ(findItem(sponsor, "rowIcon")->property("source").toUrl().toString().toStdString(),
              settings::imageFolderUrl() + "1_photo_42.jpg");
    EXPECT_EQ(findItem(sponsor, "rowDecorator")->property("source").toUrl(),
              QUrl("qrc:/src/assets/icon_sponsor.png"));
    screenshot("listingCategories");

    // A tap on a row chooses it.
    tap(stage->window(), findItem(list, "row1"));
    processDeferredDeletes();
    EXPECT_EQ(navigator.activeViewName(), "listSubCategories");
}

TEST_F(ListScreensLayout, ListingResultsShowsTheBoxBelowTheListingsOnceTheyCame) {
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    sub->title1(std::string("Cafes"));
    navigator.pushView("listingResults", Value(sub));
    // Fetched before the reply, while it has no visual parent, so the later checks show that this
    // same item was put back.
    QQuickItem* box = item("theBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentItem(), nullptr);  // out while the call is pending
    const std::size_t call = onlyRequestTo("ListingService1.getListingByID");

    transport->replyResult(call, gatewayList({gatewayObject({{"title", Value("Birch Cafe")},
                                                             {"phone", Value("555 0123")},
                                                             {"prefix", Value("2_")},
                                                             {"thumb_id", Value(11)},
                                                             {"type", Value("png")}})}));
    QCoreApplication::processEvents();
    QQuickItem* list = item("list");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(box->parentItem(), nullptr);
    // Last among its siblings is only child order; the comparison of window rectangles further
    // down checks that it is really drawn below the list.
    EXPECT_EQ(box->parentItem()->childItems().last(), box);  // the last element
    EXPECT_TRUE(shows(box));
    EXPECT_EQ(item("bi")->parentItem(), nullptr);
    EXPECT_LE(windowRect(list).bottom(), windowRect(box).top());

    QQuickItem* row = findItem(list, "row0");
    ASSERT_NE(row, nullptr);
    // In this list the message line shows the record's phone.
    EXPECT_EQ(findItem(row, "rowMessage")->property("text").toString(), "555 0123");
    EXPECT_EQ(findItem(row, "rowIcon")->property("source").toUrl().toString().toStdString(),
              settings::imageFolderUrl() + "2_photo_11.png");
    screenshot("listingResults");
}

}  // namespace
}  // namespace cvl::test
