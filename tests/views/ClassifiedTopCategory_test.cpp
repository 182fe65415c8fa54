// The two classified category screens: the top categories and the second-level categories.
#include <gtest/gtest.h>

#include "cvl_settings.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "valueObjects/ClassifiedCategory.h"
#include "views/ClassifiedTopCategory.h"
#include "views/ListScreenTest.h"
#include "views/classifiedCategorys.h"
#include "views/classifiedListings.h"

namespace cvl::test {
namespace {

constexpr const char* topCall = "ClassifiedTopCategoryService.getAllClassifiedCategory";
constexpr const char* secondCall = "ClassifiedSecoundLevelCategoryService.getClassifiedCategoryByID";
constexpr const char* sponsoredCall = "ListingAdService.getAllListing";

// The id and category_id differ in each row (4 and 40, 2 and 20), so a mix-up of the two shows.
// The ids descend, so a list sorted by id would not start with "Boats".
Value topCategories() {
    return gatewayList({gatewayObject({{"id", Value(4)}, {"category_id", Value(40)}, {"title1", Value("Boats")}}),
                        gatewayObject({{"id", Value(2)}, {"category_id", Value(20)}, {"title1", Value("Real Estate")}})});
}

Value secondLevel() {
    return gatewayList({gatewayObject({{"id", Value(41)}, {"title1", Value("Canoes & Kayaks")}}),
                        gatewayObject({{"id", Value(42)}, {"title1", Value("Pontoons")}})});
}

Value sponsoredListings() {
    return gatewayList({gatewayObject({{"title", Value("Lakeside Marina")}, {"thumb_id", Value(42)},
                                       {"prefix", Value("1_")}, {"type", Value("jpg")}})});
}

std::shared_ptr<ClassifiedCategory> topCategory(std::int32_t id, std::int32_t categoryId) {
    auto c = std::make_shared<ClassifiedCategory>();
    c->id(id);
    c->category_id(categoryId);
    c->title1(std::string("Boats"));
    return c;
}

QString rowText(ui::ListControl& list, int row) { return list.model()->index(row).data().toString(); }

class ClassifiedCategoryScreensTest : public ListScreenTest {
protected:
    // Registers the whole chain a pick can follow, from the top categories to the second level to
    // the listings; the base class must set up the navigator first.
    void SetUp() override {
        ListScreenTest::SetUp();
        navigator.registerScreen<ClassifiedTopCategory>(QStringLiteral("ClassifiedTopCategory"));
        navigator.registerScreen<classifiedCategorys>(QStringLiteral("classifiedCategorys"));
        navigator.registerScreen<classifiedListings>(QStringLiteral("classifiedListings"));
    }
};

// What differs between the two screens; the rest of their behaviour is the same.
struct ScreenCase {
    const char* name;
    const char* title;
    const char* call;
    const char* answersTo;  // the screen that a category pick pushes
    // Null for the top screen, a ClassifiedCategory record for the second-level screen, whose call
    // takes its argument from it.
    Value data;  // what the screen is pushed with
    Value answer;
    const char* firstRow;
    // Without this, GoogleTest would print the bytes of the struct when a case fails.
    friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

// Accessors shared by both screen classes.
template <class F> auto onScreen(ui::Screen* s, F f) {
    // qobject_cast gives null for the wrong class, so the second cast is tried next. The screen
    // must be one of the two, as the last result is dereferenced unchecked. The function must
    // return the same type for both classes, since the return type is deduced from both branches.
    if (auto* top = qobject_cast<ClassifiedTopCategory*>(s)) return f(*top);
    return f(*qobject_cast<classifiedCategorys*>(s));
}

class ClassifiedCategoryScreens : public ClassifiedCategoryScreensTest,
                                  public testing::WithParamInterface<ScreenCase> {
protected:
    ui::Screen* open() {
        // The push discards the screen shown before, and the deferred deletes must run for it to
        // be really gone. The returned pointer holds only until the next push, for that discards
        // this screen in turn.
        navigator.pushView(QString::fromUtf8(GetParam().name), GetParam().data);
        processDeferredDeletes();
        return navigator.activeView();
    }
    static ui::ListControl& list(ui::Screen* s) {
        // The lambda returns an address because its deduced return type would drop a reference and
        // try to copy the control.
        return *onScreen(s, [](auto& screen) { return &screen.list; });
    }
    static ui::ListControl& list2(ui::Screen* s) {
        return *onScreen(s, [](auto& screen) { return &screen.sponsored.list2; });
    }
    static bool busy(ui::Screen* s) {
        // Busy means that the indicator is among the screen's elements; this screen removes it
        // rather than hiding it.
        return onScreen(s, [](auto& screen) { return screen.elements.contains(&screen.bi); });
    }
    // Stands in for the layout's notice that the lists exist. Each list sends its call on that
    // notice, so without this no request would be there to answer.
    static void createContent(ui::Screen* s) {
        list(s).notifyCreated();
        list2(s).notifyCreated();
    }
};

TEST_P(ClassifiedCategoryScreens, EachListCallsOnceWhenItHasBeenCreated) {
    ui::Screen* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->title(), GetParam().title);
    EXPECT_TRUE(screen->actionBarVisible());
    EXPECT_FALSE(screen->hasBackgroundColor());
    EXPECT_TRUE(busy(screen));
    // Pushing the screen alone sends nothing.
    EXPECT_EQ(transport->count(), 0u);

    list(screen).notifyCreated();
    const std::size_t content = onlyRequestTo(GetParam().call);
    EXPECT_EQ(transport->request(content).url, settings::productionEndpoint());
    EXPECT_TRUE(requestsTo(sponsoredCall).empty());
    list2(screen).notifyCreated();
    EXPECT_TRUE(transport->arguments(onlyRequestTo(sponsoredCall)).empty());

    // A second notice to both lists must not call again: the count stays at 2.
    createContent(screen);
    EXPECT_EQ(transport->count(), 2u);
}

TEST_P(ClassifiedCategoryScreens, TheBusyIndicatorWaitsForTheCategoriesNotForTheSponsors) {
    ui::Screen* screen = open();
    createContent(screen);
    // The sponsors answer first on purpose. In the other order the indicator would be gone already
    // and nothing would show that it ignores them.
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    EXPECT_TRUE(busy(screen));
    ASSERT_EQ(list2(screen).count(), 1);
    EXPECT_EQ(rowText(list2(screen), 0), "Lakeside Marina");

    transport->replyResult(onlyRequestTo(GetParam().call), GetParam().answer);
    EXPECT_FALSE(busy(screen));
    ASSERT_EQ(list(screen).count(), 2);
    EXPECT_EQ(rowText(list(screen), 0), GetParam().firstRow);  // the gateway's order
}

TEST_P(ClassifiedCategoryScreens, AnEmptyAnswerRemovesTheBusyIndicator) {
    ui::Screen* screen = open();
    createContent(screen);
    // A result without rows is still a result, so the indicator goes; a failed call, tested below,
    // leaves it.
    transport->replyResult(onlyRequestTo(GetParam().call), gatewayList({}));
    EXPECT_FALSE(busy(screen));
    EXPECT_EQ(list(screen).count(), 0);
}

TEST_P(ClassifiedCategoryScreens, PicksPushTheVeryRecordsAndComingBackStartsOver) {
    ui::Screen* screen = open();
    createContent(screen);
    transport->replyResult(onlyRequestTo(GetParam().call), GetParam().answer);
    // The record and the data are kept here because the screen that holds them is destroyed by the
    // pick.
    const RecordPtr second = list(screen).recordAt(1);
    const Value data = screen->data();

    // A QPointer turns null when its object is destroyed, which shows that the pick really
    // discarded the old screen.
    QPointer<ui::Screen> first = screen;
    list(screen).select(1);
    processDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    ASSERT_EQ(navigator.activeViewName(), GetParam().answersTo);
    // Comparing shared pointers compares addresses, so an equal copy of the record would fail
    // here.
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), second);

    navigator.popView();
    processDeferredDeletes();
    ui::Screen* again = navigator.activeView();
    ASSERT_EQ(again->viewName(), GetParam().name);
    EXPECT_TRUE(again->data().identical(data));  // the same category record, not a copy
    EXPECT_TRUE(busy(again));
    EXPECT_EQ(list(again).count(), 0);
    // The transport still counts the calls of the first visit, so the new ones are measured from
    // here: one for each list.
    const std::size_t before = transport->count();
    createContent(again);
    EXPECT_EQ(transport->count(), before + 2);

    // The first visit's sponsored call was never answered and is still listed; the last one
    // belongs to the rebuilt screen.
    transport->replyResult(requestsTo(sponsoredCall).back(), sponsoredListings());
    const RecordPtr sponsor = list2(again).recordAt(0);
    ASSERT_NE(std::dynamic_pointer_cast<AdServiseGetAll>(sponsor), nullptr);
    list2(again).select(0);
    processDeferredDeletes();
    ASSERT_EQ(navigator.activeViewName(), "listingDisplay");
    EXPECT_EQ(*navigator.activeView()->data().get<RecordPtr>(), sponsor);
}

TEST_P(ClassifiedCategoryScreens, AnswersAfterTheScreenWasDiscardedAreDropped) {
    ui::Screen* screen = open();
    createContent(screen);
    QPointer<ui::Screen> first = screen;
    navigator.registerScreen(QStringLiteral("other"), [](const ui::Screen::Context& c) { return new ui::Screen(c); });
    navigator.pushView(QStringLiteral("other"));
    processDeferredDeletes();
    // The screen must be gone before the replies are sent, or the test would only show that a
    // living screen takes them.
    ASSERT_TRUE(first.isNull());
    transport->replyResult(onlyRequestTo(sponsoredCall), sponsoredListings());
    transport->replyResult(onlyRequestTo(GetParam().call), GetParam().answer);
    EXPECT_EQ(navigator.activeViewName(), "other");
}

// The same fixture under a second name, so the failure test forms its own suite. It therefore
// needs its own instantiation below.
class ClassifiedCategoryFailure : public ClassifiedCategoryScreens {};

TEST_P(ClassifiedCategoryFailure, LeavesTheBusyIndicatorAndAnEmptyList) {
    for (Failure how : {Failure::Fault, Failure::HttpError, Failure::NetworkError, Failure::Garbage}) {
        ui::Screen* screen = open();
        createContent(screen);
        // Earlier rounds leave their requests in the transport, so each round takes the last one
        // of each kind.
        const std::size_t call = requestsTo(GetParam().call).back();
        const std::size_t sponsors = requestsTo(sponsoredCall).back();
        fail(*transport, call, how);
        // The sponsors are answered after the categories failed: one list's failure must not stop
        // the other from filling.
        transport->replyResult(sponsors, sponsoredListings());
        EXPECT_TRUE(busy(screen));
        EXPECT_EQ(list(screen).count(), 0);
        EXPECT_EQ(list2(screen).count(), 1);
        // Each kind of failure starts again from an empty navigator.
        navigator.clear();
        processDeferredDeletes();
    }
}

// One row for each screen. The second row's answersTo goes one step further down the chain than
// the first, and both answers hold two rows, which the shared tests rely on when they pick row 1.
const ScreenCase screenCases[] = {
    {"ClassifiedTopCategory", "Classified's", topCall, "classifiedCategorys", Value(nullptr), topCategories(), "Boats"},
    {"classifiedCategorys", "Classifieds", secondCall, "classifiedListings", Value(RecordPtr(topCategory(4, 40))),
     secondLevel(), "Canoes & Kayaks"},
};

// The screen name becomes the end of the test name, as in
// Both/ClassifiedCategoryScreens.AnEmptyAnswerRemovesTheBusyIndicator/classifiedCategorys. It must
// be unique in the suite and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Both, ClassifiedCategoryScreens, testing::ValuesIn(screenCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Both, ClassifiedCategoryFailure, testing::ValuesIn(screenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- what only one of them does ----------------------------------------------------------

TEST_F(ClassifiedCategoryScreensTest, TopCategoryPicksPushTheClassifiedCategoryItself) {
    auto* top = push<ClassifiedTopCategory>(QStringLiteral("ClassifiedTopCategory"));
    ASSERT_NE(top, nullptr);
    top->list.notifyCreated();
    EXPECT_TRUE(transport->arguments(onlyRequestTo(topCall)).empty());
    transport->replyResult(onlyRequestTo(topCall), topCategories());
    // The cast shows that the gateway's row arrived as a typed record; the same object must then
    // be the next screen's data.
    const auto boats = std::dynamic_pointer_cast<ClassifiedCategory>(top->list.recordAt(0));
    ASSERT_NE(boats, nullptr);
    top->list.select(0);
    processDeferredDeletes();
    auto* second = qobject_cast<classifiedCategorys*>(navigator.activeView());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*second->data().get<RecordPtr>(), boats);
}

TEST_F(ClassifiedCategoryScreensTest, SecondLevelCallSendsTheTopCategorysIdNotItsCategoryId) {
    struct Case {
        Value data;
        std::int32_t sent;
    };
    // The id and category_id differ in the first and last case: 4 with 40 must send 4, and -7 with
    // 3 must send -7, so a negative id is passed on as it is.
    const Case cases[] = {
        {Value(RecordPtr(topCategory(4, 40))), 4},
        {Value(RecordPtr(std::make_shared<ClassifiedCategory>())), 0},  // an id never set
        {Value(RecordPtr(topCategory(-7, 3))), -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        auto* screen = push<classifiedCategorys>(QStringLiteral("classifiedCategorys"), c.data);
        ASSERT_NE(screen, nullptr);
        screen->list.notifyCreated();
        // Each round adds a request for the same call, so the last one is this case's.
        const auto sent = transport->arguments(requestsTo(secondCall).back());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].identical(Value(c.sent)));
    }
}

// The second-level screen waits for its service's result signal, the top screen for its
// responder: an answer to any call of the second-level service removes the indicator.
TEST_F(ClassifiedCategoryScreensTest, WhichResultEachScreenWaitsFor) {
    auto* second = push<classifiedCategorys>(QStringLiteral("classifiedCategorys"), Value(RecordPtr(topCategory(4, 40))));
    ASSERT_NE(second, nullptr);
    second->list.notifyCreated();
    second->classifiedSecoundLevelCategoryService.getClassifiedCategoryByID(99);  // not the screen's own call
    // Two calls are open now, the screen's own and the extra one. The highest index is the extra
    // one, so the screen's own call stays unanswered.
    transport->replyResult(transport->count() - 1, secondLevel());
    EXPECT_FALSE(second->elements.contains(&second->bi));
    EXPECT_EQ(second->list.count(), 0);  // the list follows only its responder

    auto* top = push<ClassifiedTopCategory>(QStringLiteral("ClassifiedTopCategory"));
    ASSERT_NE(top, nullptr);
    top->list.notifyCreated();
    top->classifiedTopCategoryService.getAllClassifiedCategory();
    transport->replyResult(transport->count() - 1, topCategories());
    // The same extra call on the top screen changes nothing, since the responder belongs to the
    // call made by the list.
    EXPECT_TRUE(top->elements.contains(&top->bi));
    EXPECT_EQ(top->list.count(), 0);
}

}  // namespace
}  // namespace cvl::test
