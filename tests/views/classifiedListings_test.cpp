// The classified ads list: its call, its rows with the price line, the text box and picks.
#include <gtest/gtest.h>

#include <limits>

#include "cvl_settings.h"
#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "valueObjects/CustomDatatype1.h"
#include "views/ListScreenTest.h"
#include "views/classifiedListings.h"
#include "views/classifiedRows.h"

namespace cvl::test {
namespace {

// Requests are both counted and answered by this name, so it has to match what the screen sends
// character for character; otherwise requestsTo finds nothing to check or reply to.
constexpr const char* adsCall = "ClassifiedResultService.getClassifiedByID";

// With no id given the setter isn't called at all, which leaves the record's id in its unset
// state. The other two numbers, 500 and 3, differ from the ids the tests use, so sending the wrong
// field would show.
std::shared_ptr<ClasifiedCatagoriesSecoundLevel> secondLevel(std::optional<std::int32_t> id) {
    auto c = std::make_shared<ClasifiedCatagoriesSecoundLevel>();
    if (id) c->id(*id);
    c->category_id(500);
    c->cat_1_id(Value(3));
    c->title1(std::string("Canoes & Kayaks"));
    return c;
}

// The two ads differ where the rows have to: the second has no prefix, and its price has a
// fraction while the first is whole.
Value ads() {
    return gatewayList({gatewayObject({{"title", Value("Cedar strip canoe")}, {"classified_price", Value(850)},
                                       {"prefix", Value("3_")}, {"thumb_id", Value(12)}, {"type", Value("jpg")}}),
                        gatewayObject({{"title", Value("Sea kayak, 16 ft")}, {"classified_price", Value(19.90)},
                                       {"thumb_id", Value(13)}, {"type", Value("png")}})});
}

class ClassifiedListingsTest : public ListScreenTest {
protected:
    // The base set-up runs first because the registrations need its navigator. The display screen
    // is registered as a plain ui::Screen, enough to check which view a pick opens and with what
    // data.
    void SetUp() override {
        ListScreenTest::SetUp();
        navigator.registerScreen<classifiedListings>(QStringLiteral("classifiedListings"));
        navigator.registerScreen(QStringLiteral("classifiedDisplay"),
                                 [](const ui::Screen::Context& c) { return new ui::Screen(c); });
    }
    classifiedListings* open(const Value& data) {
        auto* screen = push<classifiedListings>(QStringLiteral("classifiedListings"), data);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Comparing this list with an expected vector checks position as well as presence, which is
    // how the tests tell that the box is last.
    static std::vector<QObject*> order(classifiedListings& s) { return s.elements.elements(); }
};

TEST_F(ClassifiedListingsTest, Settings) {
    classifiedListings* screen = open(Value(RecordPtr(secondLevel(41))));
    EXPECT_TRUE(screen->actionBarVisible());
    EXPECT_FALSE(screen->hasBackgroundColor());
    EXPECT_FALSE(screen->theBox.text().isEmpty());
    EXPECT_FALSE(screen->theBox.isEditable());
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->bi, &screen->theBox}));
    // Pushing the screen sends nothing; the request waits for the list's creation notice, so tests
    // that need one call notifyCreated themselves.
    EXPECT_EQ(transport->count(), 0u);
}

TEST_F(ClassifiedListingsTest, SendsTheCategorysIdInAllFivePlaces) {
    struct Case {
        Value data;
        std::int32_t sent;
    };
    // A record without an id and no record at all must both send 0 rather than null or a missing
    // argument.
    const Case cases[] = {
        {Value(RecordPtr(secondLevel(41))), 41},
        {Value(RecordPtr(secondLevel(std::nullopt))), 0},
        {Value(nullptr), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        open(c.data)->list.notifyCreated();
        // Earlier cases of this loop have already sent their own requests, so the newest one is
        // taken.
        const auto sent = transport->arguments(requestsTo(adsCall).back());
        // Checked before the loop below, which would otherwise pass without comparing anything if
        // the list were empty.
        ASSERT_EQ(sent.size(), 5u);
        for (const Value& v : sent) EXPECT_TRUE(v.identical(Value(c.sent)));
    }
}

TEST_F(ClassifiedListingsTest, TheBoxLeavesBeforeTheCallAndComesBackLastWithTheAnswer) {
    // The empty list is the second answer because the box has to return even when there are no
    // rows to show.
    for (const Value& answer : {ads(), gatewayList({})}) {
        classifiedListings* screen = open(Value(RecordPtr(secondLevel(41))));
        // 99 marks that the box hasn't left yet. The real count is 0 in the first pass and 1 in
        // the second, so the two can't be confused.
        std::size_t sentWhenBoxLeft = 99;
        QObject::connect(&screen->elements, &ui::ScreenContent::elementsChanged, [&] {
            // The second condition keeps the count from the first change that finds the box gone;
            // later changes to the elements don't overwrite it.
            if (!screen->elements.contains(&screen->theBox) && sentWhenBoxLeft == 99)
                sentWhenBoxLeft = requestsTo(adsCall).size();
        });
        const std::size_t before = requestsTo(adsCall).size();
        screen->list.notifyCreated();
        // Had the request gone out first, the recorded count would be before + 1; had the box
        // stayed, it would still be 99.
        EXPECT_EQ(sentWhenBoxLeft, before);
        EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->bi}));

        transport->replyResult(requestsTo(adsCall).back(), answer);
        // The answer takes the busy indicator out and appends the box, so the box follows the list
        // directly.
        EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->theBox}));
        screen->list_creationCompleteHandler();  // no second call
        EXPECT_EQ(requestsTo(adsCall).size(), before + 1);
    }
}

TEST_F(ClassifiedListingsTest, RowsShowPhotoTitleAndPrice) {
    classifiedListings* screen = open(Value(RecordPtr(secondLevel(41))));
    screen->list.notifyCreated();
    transport->replyResult(onlyRequestTo(adsCall), ads());
    const auto* model = screen->list.model();
    ASSERT_EQ(screen->list.count(), 2);
    const std::string folder = settings::imageFolderUrl();
    auto role = [&](int row, int r) { return model->data(model->index(row), r); };
    EXPECT_EQ(role(0, Qt::DisplayRole).toString(), "Cedar strip canoe");
    EXPECT_EQ(role(0, ui::RecordListModel::IconRole).toUrl().toString().toStdString(), folder + "3_photo_12.jpg");
    // This ad has no prefix, and the missing value appears in the file name as the text "null".
    EXPECT_EQ(role(1, ui::RecordListModel::IconRole).toUrl().toString().toStdString(), folder + "nullphoto_13.png");
    EXPECT_EQ(role(0, ui::RecordListModel::MessageRole).toString(), "$ 850 ");
    EXPECT_EQ(role(1, ui::RecordListModel::MessageRole).toString(), "$ 19.9 ");
    EXPECT_EQ(role(1, ui::RecordListModel::MessageStyleRole).toString(), "messageStyle");
}

TEST(ClassifiedListingsRow, PriceIsAShortestNumberTextBetweenDollarAndBlank) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double price;
        const char* text;
    };
    // The values cover where number formatting tends to slip: 19.90 loses its last zero, 1e21
    // switches to exponent form and negative zero loses its sign.
    const Case cases[] = {
        {150, "$ 150 "},   {19.90, "$ 19.9 "}, {0.5, "$ 0.5 "},         {1000, "$ 1000 "},
        {19.99, "$ 19.99 "}, {1e21, "$ 1e+21 "}, {1234567.25, "$ 1234567.25 "}, {-0.0, "$ 0 "},
        {NaN, ""},  // never set: no price line
    };
    classifiedListingsRow row;
    EXPECT_EQ(row.iconHeight, 50);
    EXPECT_EQ(row.decorator, "assets/icons/rightarrow.gif");
    for (const Case& c : cases) {
        CustomDatatype1 ad;
        ad.classified_price(c.price);
        // The text is checked through both entrances, the typed one and the one that takes a
        // record pointer, so they can't drift apart.
        EXPECT_EQ(row.getmessadge(ad), c.text) << c.price;
        EXPECT_EQ(row.message(&ad).toStdString(), c.text);
    }
}

TEST_F(ClassifiedListingsTest, APickPushesTheAdAndComingBackStartsOver) {
    const auto category = secondLevel(41);
    classifiedListings* screen = open(Value(RecordPtr(category)));
    screen->list.notifyCreated();
    transport->replyResult(onlyRequestTo(adsCall), ads());
    // Fetched before the pick, while the list is still there; the shared pointer keeps the ad for
    // the comparison after the screen has gone.
    const RecordPtr kayak = screen->list.recordAt(1);
    ASSERT_NE(std::dynamic_pointer_cast<CustomDatatype1>(kayak), nullptr);

    screen->list.select(1);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "classifiedDisplay");
    // Shared pointers compare by address, so the display screen must receive the very same ad, not
    // an equal copy.
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), kayak);

    navigator.popView();
    processDeferredDeletes();
    auto* again = qobject_cast<classifiedListings*>(navigator.activeView());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again->data().get<RecordPtr>(), category);
    // The screen that comes back has the layout of a fresh one, box included, though the earlier
    // one had already loaded its rows.
    EXPECT_EQ(order(*again), (std::vector<QObject*>{&again->list, &again->bi, &again->theBox}));
    again->list.notifyCreated();
    EXPECT_FALSE(again->elements.contains(&again->theBox));
    // One request from the first visit and one from the return: the rows are loaded again, not
    // kept.
    EXPECT_EQ(requestsTo(adsCall).size(), 2u);
}

TEST_F(ClassifiedListingsTest, AnAnswerAfterTheScreenWasDiscardedIsDropped) {
    open(Value(RecordPtr(secondLevel(41))))->list.notifyCreated();
    navigator.pushView(QStringLiteral("classifiedDisplay"));
    // Pending deletions run before the reply is delivered, so the answer arrives when its screen
    // no longer exists. Without this step the test could pass with the old screen still alive.
    processDeferredDeletes();
    transport->replyResult(onlyRequestTo(adsCall), ads());
    EXPECT_EQ(navigator.activeViewName(), "classifiedDisplay");
}

class ClassifiedListingsFailure : public ClassifiedListingsTest, public testing::WithParamInterface<Failure> {};

TEST_P(ClassifiedListingsFailure, LeavesTheBusyIndicatorAndNoBox) {
    classifiedListings* screen = open(Value(RecordPtr(secondLevel(41))));
    screen->list.notifyCreated();
    fail(*transport, onlyRequestTo(adsCall), GetParam());
    // Unlike an empty answer, which brings the box back, a failure leaves the elements as they
    // were while waiting.
    EXPECT_EQ(order(*screen), (std::vector<QObject*>{&screen->list, &screen->bi}));
    EXPECT_EQ(screen->list.count(), 0);
    // Exactly one request in total, so a failure doesn't trigger a retry.
    EXPECT_EQ(transport->count(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, ClassifiedListingsFailure,
                         testing::Values(Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage),
                         failureName);

}  // namespace
}  // namespace cvl::test
