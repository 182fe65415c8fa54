// The classifieds of the development site: what its three services answer, the ads' photos,
// and the classifieds tapped through in the whole app (offscreen, 480 x 800), with a picture
// of each screen in the test output directory.
#include <QPointer>
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QImage>
#include <QNetworkReply>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "DevSite.h"
#include "SiteContent.h"
#include "cindervalelocal.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "services/classifiedresultservice/ClassifiedResultService.h"
#include "services/classifiedsecoundlevelcategoryservice/ClassifiedSecoundLevelCategoryService.h"
#include "services/classifiedtopcategoryservice/ClassifiedTopCategoryService.h"
#include "support/app/siteRouting.h"
#include "support/app/uiTestSupport.h"
#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "valueObjects/ClassifiedCategory.h"
#include "valueObjects/CustomDatatype1.h"
#include "views/classifiedDisplay.h"
#include "views/getPhotoURL.h"

namespace cvl::test {
namespace {

// Checks the classifieds on two levels against a development site started for each test. The first
// fixture calls the three services directly and walks from top categories to second-level ones to
// ads, then fetches the ads' photos. The second starts the whole app with its traffic routed to
// the site and taps along the same path, comparing titles, rows and the site's call log on the
// way. Replies and pictures arrive through the Qt event loop, so the tests wait by running events,
// up to this limit for a condition.
constexpr int waitMs = 8000;

class ClassifiedSiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        previous_ = Transport::defaultTransport();
        Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                                   site.baseUrl().toString().toStdString()));
    }
    void TearDown() override { Transport::setDefault(previous_); }

    // Returns on an answer as well as on a time-out and reports neither, so the caller has to look
    // at the fault and the result.
    static void waitFor(const PendingCallPtr& call) {
        QElapsedTimer clock;
        clock.start();
        while (!call->answered() && clock.elapsed() < waitMs)
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    // The records of a list answer, each of type T.
    template <class T> static std::vector<std::shared_ptr<T>> records(const PendingCallPtr& call) {
        // Meant for calls that answer a list of records; a call that should fault is waited for
        // with waitFor() instead, because a fault is a test failure here.
        waitFor(call);
        // The streamed part is evaluated only when the expectation fails, so the fault is
        // dereferenced only when there is one.
        EXPECT_FALSE(call->fault()) << *call->fault();
        std::vector<std::shared_ptr<T>> out;
        if (!call->result()) return out;
        for (const auto& item : (*call->result()->get<ListPtr>())->items) {
            auto r = std::dynamic_pointer_cast<T>(*item.get<RecordPtr>());
            EXPECT_NE(r, nullptr);
            // A record of the wrong type is reported above and left out, so callers get no null
            // pointers.
            if (r) out.push_back(r);
        }
        return out;
    }

    devsite::DevSite site;
    std::shared_ptr<Transport> previous_;
};

TEST_F(ClassifiedSiteTest, CategoriesLeadToTheirSecondLevelAndTheirAdsWithEveryShownFieldFilled) {
    ClassifiedTopCategoryService topService;
    ClassifiedSecoundLevelCategoryService secondService;
    ClassifiedResultService adService;
    const auto tops = records<ClassifiedCategory>(topService.getAllClassifiedCategory());
    ASSERT_GE(tops.size(), 4u);
    // Kept across all categories, so an ad that turns up under two of them is caught as well as
    // one repeated within a list.
    std::set<std::int32_t> adIds;
    int emptySeconds = 0;
    for (const auto& top : tops) {
        SCOPED_TRACE(top->id());
        EXPECT_TRUE(top->title1() && !top->title1()->empty());
        const auto seconds = records<ClasifiedCatagoriesSecoundLevel>(secondService.getClassifiedCategoryByID(top->id()));
        ASSERT_FALSE(seconds.empty());
        for (const auto& second : seconds) {
            EXPECT_EQ(second->category_id(), top->id());
            EXPECT_TRUE(second->title1() && !second->title1()->empty());
            // The operation takes five arguments and gets the same id in each, just as the app
            // sends it in the end-to-end test below.
            const Value id(second->id());
            const auto ads = records<CustomDatatype1>(adService.getClassifiedByID(id, id, id, id, id));
            if (ads.empty()) ++emptySeconds;
            for (const auto& ad : ads) {
                EXPECT_EQ(ad->cat_2_id(), second->id());
                EXPECT_TRUE(adIds.insert(ad->id()).second) << "an ad listed twice";
                // Pointers to the record's own optional texts, which avoids copying them. Each
                // text must be present and not empty.
                for (const auto* text : {&ad->title(), &ad->phone(), &ad->address(), &ad->zip_code(), &ad->email(),
                                         &ad->detaildesc1(), &ad->prefix(), &ad->type()})
                    EXPECT_TRUE(*text && !(*text)->empty()) << ad->id();
                EXPECT_GT(ad->classified_price(), 0) << ad->id();
                EXPECT_NE(ad->thumb_id(), 0);
            }
        }
    }
    EXPECT_GE(adIds.size(), 15u);
    EXPECT_GE(emptySeconds, 1) << "one category without ads shows the empty list";
}

TEST_F(ClassifiedSiteTest, UnknownCategoriesAnswerEmptyListsAndBadArgumentsAFault) {
    ClassifiedSecoundLevelCategoryService secondService;
    ClassifiedResultService adService;
    EXPECT_TRUE(records<ClasifiedCatagoriesSecoundLevel>(secondService.getClassifiedCategoryByID(0)).empty());
    EXPECT_TRUE(records<CustomDatatype1>(adService.getClassifiedByID(0, 0, 0, 0, 0)).empty());
    // An id nobody has is no fault: it gives an empty list, as 0 does.
    EXPECT_TRUE(records<CustomDatatype1>(adService.getClassifiedByID(987, 987, 987, 987, 987)).empty());
    // A text is refused even when its digits form a known id; the other four arguments are valid,
    // so the first alone causes the fault.
    const PendingCallPtr bad = adService.getClassifiedByID(Value("101"), 101, 101, 101, 101);
    waitFor(bad);
    EXPECT_TRUE(bad->fault());
    EXPECT_FALSE(bad->result());
}

TEST_F(ClassifiedSiteTest, EveryAdsPhotoIsInTheImageFolder) {
    ClassifiedResultService adService;
    RoutingNetworkAccessManager manager(site.baseUrl());
    for (std::int32_t second : {101, 104}) {
        const auto ads = records<CustomDatatype1>(adService.getClassifiedByID(second, second, second, second, second));
        ASSERT_FALSE(ads.empty());
        for (const auto& ad : ads) {
            // The address comes from the app's own view helper, so this covers how the app builds
            // it as well as what the site serves.
            const QUrl url(QString::fromStdString(views::getPhotoURL(*ad)));
            std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
            ASSERT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, waitMs));
            EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200) << url.toString().toStdString();
            EXPECT_FALSE(QImage::fromData(reply->readAll()).isNull());
        }
    }
}

TEST(ClassifiedSiteData, AMissingFileMeansNoClassifiedsAndABrokenOneIsAnError) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_NO_THROW(devsite::makeClassifiedContent(dir.path()));
    // The first text breaks off and does not parse; the second is valid JSON but has an array at
    // the top instead of an object.
    for (const QByteArray& broken : {QByteArray("{\"categories\": ["), QByteArray("[]")}) {
        QFile f(dir.filePath("classifieds.json"));
        // Truncate, so that the second text replaces the first instead of leaving its tail behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(broken);
        // Closing writes out the buffered text; the reader below opens the file by itself and
        // would otherwise miss it.
        f.close();
        EXPECT_THROW(devsite::makeClassifiedContent(dir.path()), std::runtime_error) << broken.toStdString();
    }
}

// --- the whole app -----------------------------------------------------------------------

class ClassifiedsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        routing = std::make_unique<SiteRouting>(site.baseUrl());
        app = std::make_unique<cindervalelocal>();
        // Routed before start(), so that whatever the first screen loads already goes to the
        // test's site.
        routing->routeEngine(app->stage()->engine());
        app->start();
        // Taps and window pictures need a window that is really on show.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
    }
    void TearDown() override {
        // The reverse of SetUp: the app goes first, then the objects it left for deferred
        // deletion, and the routing last, so that it outlives whatever may still use it.
        app.reset();
        processDeferredDeletes();
        routing.reset();
    }

    ui::ScreenNavigator* nav() const { return app->navigator(); }
    // Looks the item up in the current tree at each call. Several screens have an item named
    // "list", so a pointer found before a tap must not be used for the screen after it.
    QQuickItem* item(const QString& name) const { return findItem(app->stage()->root(), name); }
    QString title() const { return item("actionBarTitle")->property("text").toString(); }
    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, waitMs); }
    // A failed ASSERT leaves this function only, not the test; the check of the active view after
    // each tap is what stops the test.
    void tapItem(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(shows(target));
        tap(app->window(), target);
        // Destroys what the tap left for deferred deletion, so that later lookups do not meet
        // items of the screen just left.
        processDeferredDeletes();
    }
    QQuickItem* row(QQuickItem* list, int index) const { return findItem(list, QStringLiteral("row%1").arg(index)); }
    // An absent part reads as an empty text, which then fails the comparison with a readable
    // message.
    static QString rowText(QQuickItem* row, const char* part) {
        QQuickItem* p = findItem(row, QLatin1String(part));
        return p ? p->property("text").toString() : QString();
    }
    // Waits until the list has rows and the busy indicator has left.
    void waitForRows(QQuickItem* list) {
        ASSERT_NE(list, nullptr);
        // The count alone is not enough: the busy indicator "bi" has to be gone from the tree too.
        ASSERT_TRUE(eventually([&] { return list->property("count").toInt() > 0 && !item("bi"); }));
        ASSERT_TRUE(eventually([&] {
            // Found anew on each poll, since the first row may not exist yet. It is ready when it
            // has no icon, a hidden one, or one with status 1, which is Ready for a QML Image.
            QQuickItem* first = row(list, 0);
            QQuickItem* icon = first ? findItem(first, "rowIcon") : nullptr;
            return first && (!icon || !icon->isVisible() || icon->property("status").toInt() == 1);
        }));
    }
    // Counts the log lines that contain the text. Callers that pass an id include the closing
    // bracket, so "ByID(1)" does not match a call with 101.
    int callsTo(const QString& call) const { return site.callLog().filter(call).size(); }
    // The name becomes part of the file name: "1_top" is saved as classifieds_1_top.png. A failed
    // save fails the test.
    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        EXPECT_TRUE(app->window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/classifieds_%1.png").arg(name)));
    }

    // Members are destroyed from the last to the first, so the site is the last to go.
    devsite::DevSite site;
    std::unique_ptr<SiteRouting> routing;
    std::unique_ptr<cindervalelocal> app;
};

TEST_F(ClassifiedsEndToEnd, FromHomeThroughTheCategoriesToAnAdAndItsMap) {
    tapItem(item("homeButton4"));
    ASSERT_EQ(nav()->activeViewName(), "ClassifiedTopCategory");
    EXPECT_EQ(title(), "Classified's");
    waitForRows(item("list"));
    EXPECT_EQ(rowText(row(item("list"), 0), "rowLabel"), "Boats & Marine");
    // The sponsors come with a list of their own nested in "list2", so they need a wait apart from
    // the categories' rows.
    ASSERT_TRUE(eventually([&] {
        QQuickItem* sponsor = row(findItem(item("list2"), "sponsorList"), 0);
        return sponsor && findItem(sponsor, "rowIcon")->property("status").toInt() == 1;
    }));
    // Exactly one call: a screen that asks twice for its data fails here.
    EXPECT_EQ(callsTo("ClassifiedTopCategoryService.getAllClassifiedCategory"), 1);
    screenshot("1_top");

    tapItem(row(item("list"), 0));
    ASSERT_EQ(nav()->activeViewName(), "classifiedCategorys");
    EXPECT_EQ(title(), "Classifieds");
    waitForRows(item("list"));
    // The id in the call is that of the tapped category, so this shows that the selection reached
    // the next screen.
    EXPECT_EQ(callsTo("ClassifiedSecoundLevelCategoryService.getClassifiedCategoryByID(1)"), 1);
    EXPECT_EQ(rowText(row(item("list"), 0), "rowLabel"), "Canoes & Kayaks");
    screenshot("2_second_level");

    tapItem(row(item("list"), 0));
    ASSERT_EQ(nav()->activeViewName(), "classifiedListings");
    EXPECT_EQ(title(), "Classified Ads");
    QQuickItem* list = item("list");
    waitForRows(list);
    EXPECT_EQ(callsTo("ClassifiedResultService.getClassifiedByID(101, 101, 101, 101, 101)"), 1)
        << site.callLog().join("\n").toStdString();
    EXPECT_EQ(rowText(row(list, 0), "rowLabel"), "Cedar strip canoe, 16 ft");
    // The trailing blank is part of the text the row shows, so the comparison includes it.
    EXPECT_EQ(rowText(row(list, 0), "rowMessage"), "$ 850 ");
    QQuickItem* box = item("theBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows(box));
    // The box must not only be visible but also end within the window's height.
    EXPECT_LE(windowRect(box).bottom(), app->window()->height());
    screenshot("3_ads");

    tapItem(row(list, 0));
    ASSERT_EQ(nav()->activeViewName(), "classifiedDisplay");
    EXPECT_EQ(title(), "Ad Details");
    auto* details = qobject_cast<classifiedDisplay*>(nav()->activeView());
    ASSERT_NE(details, nullptr);
    // The status stays 0 until the picture's request has an outcome. Waiting for any outcome first
    // lets the next line report the real status instead of a mere time-out.
    ASSERT_TRUE(eventually([&] { return details->imgBox.status() != 0; }));
    EXPECT_EQ(details->imgBox.status(), 200);
    EXPECT_FALSE(details->bi.isVisible());
    EXPECT_EQ(details->call.text(), "(555) 013-2231");
    screenshot("4_ad");

    // A QPointer turns null when its object is destroyed, which is how the check after the way
    // back tells a new view from the old one.
    const QPointer<classifiedDisplay> first = details;
    tapItem(item("mapButton"));
    ASSERT_EQ(nav()->activeViewName(), "maplisting");
    // The map gets the ad's address and zip code joined by a blank.
    EXPECT_EQ(*nav()->activeView()->data().text(), "88 Birch Point Road 56471");

    // Back to the ad: built again, its picture loads again.
    QTest::keyClick(app->window(), Qt::Key_Back);
    // Lets the left views be destroyed now; without it the old ad view could still exist when its
    // pointer is checked.
    processDeferredDeletes();
    ASSERT_EQ(nav()->activeViewName(), "classifiedDisplay");
    details = qobject_cast<classifiedDisplay*>(nav()->activeView());
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(first.isNull());  // a new instance, not the covered one
    ASSERT_TRUE(eventually([&] { return details->imgBox.status() == 200 && !details->bi.isVisible(); }));
}

}  // namespace
}  // namespace cvl::test
