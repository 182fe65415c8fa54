// The business directory tapped through like a user, in the whole app (offscreen, 480 x 800)
// against the development site on a loopback port: home -> categories -> sub-categories ->
// listings with photos -> details -> map page and website -> back to home. Every screen is
// saved as a picture in the test output directory.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QJsonObject>
#include <QNetworkReply>
#include <QPointer>
#include <QQuickWindow>
#include <QTest>
#include <QUrlQuery>
#include <functional>
#include <memory>

#include "DevSite.h"
#include "SampleData.h"
#include "cindervalelocal.h"
#include "cvl_settings.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageWebView.h"
#include "support/app/siteRouting.h"
#include "support/app/uiTestSupport.h"
#include "support/app/webViewRouting.h"
#include "views/listingDisplay.h"

namespace cvl::test {
namespace {

constexpr int waitMs = 8000;
constexpr int imageReady = 1;  // Image.Ready

// A field that is missing or is not text reads as an empty string, so a record without it is
// expected to show an empty text.
QString text(const QJsonObject& record, const char* name) { return record.value(QLatin1String(name)).toString(); }

class DirectoryEndToEnd : public ::testing::Test {
protected:
    // The order matters: the site listens before its base URL is used, both routings exist before
    // the app is made, and the engine is routed before start() builds the first screen. The size
    // is asserted because later checks use 480 x 800 in their numbers.
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        routing = std::make_unique<SiteRouting>(site.baseUrl());
        webViews = std::make_unique<WebViewRouting>(site.baseUrl());
        app = std::make_unique<cindervalelocal>();
        routing->routeEngine(app->stage()->engine());
        app->start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app->window()));
        ASSERT_EQ(app->window()->size(), QSize(480, 800));
    }
    // The app and its deferred deletions go first, while both routings still exist; then the
    // routings go in the reverse order of their making.
    void TearDown() override {
        app.reset();
        processDeferredDeletes();
        webViews.reset();
        routing.reset();
    }

    ui::ScreenNavigator* nav() const { return app->navigator(); }
    QQuickWindow* window() const { return app->window(); }
    QQuickItem* item(const QString& name) const { return findItem(app->stage()->root(), name); }
    QString title() const { return item("actionBarTitle")->property("text").toString(); }

    // Runs the event loop and calls the condition again and again until it holds or the time is
    // up, so a condition should just look and change nothing. The result must be checked by the
    // caller.
    static bool eventually(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, waitMs); }

    // A failed ASSERT returns from this helper alone, and the test body goes on. The deferred
    // deletions run before it returns, so the next lookup by name can't find an item of the screen
    // that was left.
    void tapItem(QQuickItem* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(shows(target));
        tap(window(), target);
        processDeferredDeletes();
    }
    void tapNamed(const QString& name) { tapItem(item(name)); }
    void deviceBack() {
        QTest::keyClick(window(), Qt::Key_Back);
        processDeferredDeletes();
    }

    // The list view's rows made so far that lie at least partly inside it, in order.
    static std::vector<QQuickItem*> shownRows(QQuickItem* list) {
        std::vector<QQuickItem*> rows;
        const QRectF area = windowRect(list);
        const int count = list->property("count").toInt();
        for (int i = 0; i < count; ++i) {
            QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
            // Rows the view has not made yet come back as null and are skipped. Rectangles that
            // merely touch do not intersect: a row whose top equals the list's bottom is left out.
            if (row && row->isVisible() && windowRect(row).intersects(area)) rows.push_back(row);
        }
        return rows;
    }
    static QString rowText(QQuickItem* row, const char* part) {
        return findItem(row, QLatin1String(part))->property("text").toString();
    }
    static bool iconsReady(QQuickItem* list) {
        const auto rows = shownRows(list);
        // No rows counts as not ready; otherwise a wait on this would end at once, before the list
        // has filled.
        if (rows.empty()) return false;
        for (QQuickItem* row : rows)
            if (findItem(row, "rowIcon")->property("status").toInt() != imageReady) return false;
        return true;
    }

    // The list shows exactly the records' texts, one row per record, in the answer's order.
    static void expectRows(QQuickItem* list, const std::vector<QJsonObject>& records, const char* labelField,
                           const char* messageField = nullptr) {
        ASSERT_NE(list, nullptr);
        // The count is compared for the whole list, but the texts just for the rows in view, since
        // the others may not have been made.
        ASSERT_TRUE(eventually([&] { return list->property("count").toInt() == int(records.size()); }))
            << "rows: " << list->property("count").toInt() << ", records: " << records.size();
        const auto rows = shownRows(list);
        ASSERT_FALSE(rows.empty());
        for (QQuickItem* row : rows) {
            // The row's own index picks the record, as the first shown row need not be row 0.
            const int index = row->property("index").toInt();
            SCOPED_TRACE(index);
            EXPECT_EQ(rowText(row, "rowLabel"), text(records.at(index), labelField));
            // A null messageField leaves the second line unchecked.
            if (messageField) {
                EXPECT_EQ(rowText(row, "rowMessage"), text(records.at(index), messageField));
            }
        }
    }

    QQuickItem* row(QQuickItem* list, int index) const { return findItem(list, QStringLiteral("row%1").arg(index)); }

    // Counts the log entries that contain the text, so callers include the service name:
    // "getAllListing" alone would also count getAllListingCategory. The log runs from the start of
    // the test, so the numbers add up over all visits.
    int callsTo(const QString& call) const { return site.callLog().filter(call).size(); }

    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        const QImage shot = window()->grabWindow();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(shot.save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/directory_%1.png").arg(name)));
    }

    // The one web view on the stage.
    ui::StageWebView* onlyWebView() const {
        // Gives null for no view as well as for several, having noted the failure; callers assert
        // on the pointer before they use it.
        const auto views = ui::StageWebView::attachedTo(app->stage());
        EXPECT_EQ(views.size(), 1);
        return views.size() == 1 ? views.front() : nullptr;
    }

    // What the site answers for the page a web view was sent to: its status and its text.
    std::pair<int, QString> sitePage(const QUrl& url) const {
        RoutingNetworkAccessManager manager(site.baseUrl());
        // The test asks for the page itself, through the same routing, so status and text can be
        // checked without reading them out of the web view. The reply is declared after its
        // manager and is therefore destroyed before it.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(url)));
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply->isFinished(); }, waitMs));
        // Without an HTTP answer the attribute is empty and the status reads as 0.
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), QString::fromUtf8(reply->readAll())};
    }

    // Waits on the details screen until its picture has come, and checks what it shows.
    void expectDetails(const QJsonObject& record) {
        ASSERT_EQ(nav()->activeViewName(), "listingDisplay");
        EXPECT_EQ(title(), "Listing Details");
        auto* details = qobject_cast<listingDisplay*>(nav()->activeView());
        ASSERT_NE(details, nullptr);
        // Any status other than 0 ends the wait, so a picture that was refused fails on the next
        // line with its code.
        ASSERT_TRUE(eventually([&] { return details->imgBox.status() != 0; })) << "the picture never answered";
        EXPECT_EQ(details->imgBox.status(), 200);
        EXPECT_FALSE(details->imgBox.image().isNull());
        // Compares the path and not the host.
        EXPECT_EQ(details->imgBox.source().path(),
                  "/custom/domain_1/image_files/" + devsite::photoFileName(record));
        // Here the busy indicator stays in the tree and is hidden, unlike on the list screens,
        // where looking it up gives null.
        EXPECT_FALSE(item("bi")->isVisible());
        EXPECT_TRUE(shows(item("imgBox")));

        EXPECT_EQ(item("heading")->property("text").toString(), text(record, "title"));
        EXPECT_EQ(item("call")->property("text").toString(), text(record, "phone"));
        // The two parts are joined by one space even when one of them is empty; the map's search
        // text below is built the same way.
        EXPECT_EQ(item("address")->property("text").toString(),
                  text(record, "address") + " " + text(record, "zip_code"));
        EXPECT_EQ(item("website")->property("text").toString(), text(record, "url"));
        for (const char* name : {"callButton", "mapButton", "websiteButton"}) {
            QQuickItem* button = item(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(shows(button)) << name;
            // The whole button has to be inside the window, not just a part of it.
            EXPECT_TRUE(QRectF(QPointF(0, 0), window()->size()).contains(windowRect(button))) << name;
        }
    }

    // Declared first and so destroyed last: the site is still there while the app shuts down.
    devsite::DevSite site;
    std::unique_ptr<SiteRouting> routing;
    std::unique_ptr<WebViewRouting> webViews;
    std::unique_ptr<cindervalelocal> app;
};

TEST_F(DirectoryEndToEnd, FromHomeThroughTheDirectoryToAListingsMapAndWebsiteAndBack) {
    // The expected texts come from the data object of the running site, so the test holds no copy
    // of the records and follows changes to them.
    const devsite::SampleData& data = site.data();
    // Restaurants & Cafés, then its largest sub-category.
    const QJsonObject top = data.topCategories().at(0);
    const int rootId = top.value("root_id").toInt();
    const std::vector<QJsonObject> subs = data.subCategories(rootId);
    ASSERT_GE(subs.size(), 2u);
    // The second sub-category, matching the tap on row 1 further down; the two indexes have to be
    // changed together.
    const QJsonObject sub = subs.at(1);
    const int subId = sub.value("id").toInt();
    const std::vector<QJsonObject>& listings = data.listings(subId);
    ASSERT_GT(listings.size(), 10u);  // more rows than the screen holds

    // Home -> "Business".
    tapNamed("homeButton1");
    ASSERT_EQ(nav()->activeViewName(), "listingCategories");
    EXPECT_EQ(title(), "Business");
    expectRows(item("list"), data.topCategories(), "title1");
    // The sponsors are a list of their own inside "list2", with the same row names as the main
    // list, so rows must be looked up below the right list and not from the stage's root.
    expectRows(findItem(item("list2"), "sponsorList"), data.sponsors(), "title");
    EXPECT_EQ(item("bi"), nullptr) << "the busy indicator leaves with the categories";
    ASSERT_TRUE(eventually([&] { return iconsReady(findItem(item("list2"), "sponsorList")); }));
    EXPECT_EQ(callsTo("ListingCategoryService.getAllListingCategory"), 1);
    EXPECT_EQ(callsTo("ListingAdService.getAllListing"), 1);
    screenshot("1_business");

    // A category -> its sub-categories, asked for by its root_id.
    tapItem(row(item("list"), 0));
    ASSERT_EQ(nav()->activeViewName(), "listSubCategories");
    EXPECT_EQ(title(), text(top, "title1"));
    expectRows(item("list"), subs, "title1");
    EXPECT_EQ(item("bi"), nullptr);
    // The logged argument shows that the category's root_id was sent, and not, for instance, its
    // row number.
    EXPECT_EQ(callsTo(QStringLiteral("ListingCategoryService1.getListingCategoryByID(%1)").arg(rootId)), 1);
    ASSERT_TRUE(eventually([&] { return iconsReady(findItem(item("list2"), "sponsorList")); }));
    screenshot("2_subcategories");

    // A sub-category -> its listings with photos and phone numbers, the text box below them.
    tapItem(row(item("list"), 1));
    ASSERT_EQ(nav()->activeViewName(), "listingResults");
    EXPECT_EQ(title(), text(sub, "title1"));
    QQuickItem* list = item("list");
    expectRows(list, listings, "title", "phone");
    ASSERT_TRUE(eventually([&] { return iconsReady(list); })) << "the row photos did not all load";
    for (QQuickItem* shown : shownRows(list)) {
        const QJsonObject& record = listings.at(shown->property("index").toInt());
        // The expected source is built from the app's own image folder setting, not from the test
        // site's base URL.
        EXPECT_EQ(findItem(shown, "rowIcon")->property("source").toUrl().toString(),
                  QString::fromStdString(settings::imageFolderUrl()) + devsite::photoFileName(record));
    }
    EXPECT_EQ(item("bi"), nullptr);
    QQuickItem* box = item("theBox");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(shows(box));
    // The list has to end where the box begins; half a pixel is allowed for rounding in the
    // layout.
    EXPECT_LE(windowRect(list).bottom(), windowRect(box).top() + 0.5);
    EXPECT_LE(windowRect(box).bottom(), window()->height());
    EXPECT_EQ(callsTo(QStringLiteral("ListingService1.getListingByID(%1)").arg(subId)), 1);
    screenshot("3_listings");

    // The first shown listing with a website -> its details.
    int chosenIndex = -1;
    // Searches the shown rows alone, because the chosen one is tapped next. Both fields must be
    // present in the record, and the url is needed for the website step. If no row qualifies, the
    // index stays -1 and the test stops below.
    for (QQuickItem* shown : shownRows(list)) {
        const int index = shown->property("index").toInt();
        if (listings.at(index).contains("url") && listings.at(index).contains("prefix")) {
            chosenIndex = index;
            break;
        }
    }
    ASSERT_GE(chosenIndex, 0);
    const QJsonObject chosen = listings.at(chosenIndex);
    tapItem(row(list, chosenIndex));
    expectDetails(chosen);
    screenshot("4_details");

    // The map button -> the map page of address + zip over the whole window, no action bar.
    tapNamed("mapButton");
    ASSERT_EQ(nav()->activeViewName(), "maplisting");
    EXPECT_FALSE(item("actionBar")->isVisible());
    {
        // The pointer is kept to this block because the view does not outlast the screen: after
        // the back key no view may be attached.
        ui::StageWebView* map = onlyWebView();
        ASSERT_NE(map, nullptr);
        const QString place = text(chosen, "address") + " " + text(chosen, "zip_code");
        // Written out in full to fix the order of the parameters and the encoding. A space in the
        // place becomes %20, so "5 Elm St" is sent as "5%20Elm%20St".
        EXPECT_EQ(map->url().toString(QUrl::FullyEncoded),
                  QString::fromStdString(settings::mapPageBase()) + "?f=q&source=s_q&hl=en&geocode=&q=" +
                      QString::fromLatin1(QUrl::toPercentEncoding(place)) + "&z=14&sensor=false&output=html");
        // Decoding once must give the place back; text encoded twice would still hold %20 here and
        // fail.
        EXPECT_EQ(QUrlQuery(map->url()).queryItemValue("q", QUrl::FullyDecoded), place);
        ASSERT_NE(map->item(), nullptr);
        EXPECT_EQ(windowRect(map->item()), QRectF(0, 0, 480, 800));
        EXPECT_TRUE(shows(map->item()));
        const auto [status, page] = sitePage(map->url());
        EXPECT_EQ(status, 200);
        // The page holds the place as HTML, so an "&" in the address is looked for as "&amp;".
        EXPECT_TRUE(page.contains(place.toHtmlEscaped())) << page.toStdString();
        EXPECT_TRUE(showsPage(map, place + " - Map")) << pageTitle(map).toStdString();
        screenshot("5_map");
    }

    // The device's back key -> a new details screen of the same listing, its picture again.
    deviceBack();
    // The web view lies over the stage, so one left attached would cover the details screen.
    EXPECT_TRUE(ui::StageWebView::attachedTo(app->stage()).isEmpty());
    expectDetails(chosen);

    // The website button -> the listing's url under the action bar.
    tapNamed("websiteButton");
    ASSERT_EQ(nav()->activeViewName(), "viewWebsite");
    EXPECT_EQ(title(), "Website");
    EXPECT_TRUE(item("actionBar")->isVisible());
    {
        ui::StageWebView* web = onlyWebView();
        ASSERT_NE(web, nullptr);
        // Compares the text the view was given with the record's field, before looking at the
        // address made from it.
        EXPECT_EQ(web->loadedText(), text(chosen, "url"));
        ASSERT_NE(web->item(), nullptr);
        // The view begins 75 pixels down and keeps the full height of 800, so its lower edge is
        // expected at 875, which is 75 pixels below the window's.
        EXPECT_EQ(windowRect(web->item()), QRectF(0, 75, 480, 800));
        const auto [status, page] = sitePage(web->url());
        EXPECT_EQ(status, 200);
        EXPECT_TRUE(page.contains(text(chosen, "title").toHtmlEscaped())) << page.toStdString();
        EXPECT_TRUE(showsPage(web, text(chosen, "title"))) << pageTitle(web).toStdString();
        screenshot("6_website");
    }

    // Back, back, back, back: each list screen is built again and asks again.
    tapNamed("backButton");
    EXPECT_TRUE(ui::StageWebView::attachedTo(app->stage()).isEmpty());
    expectDetails(chosen);

    tapNamed("backButton");
    ASSERT_EQ(nav()->activeViewName(), "listingResults");
    expectRows(item("list"), listings, "title", "phone");
    // Two in total: one from the way in and one from this return, which shows that the rebuilt
    // screen loads its listings again.
    EXPECT_EQ(callsTo(QStringLiteral("ListingService1.getListingByID(%1)").arg(subId)), 2);

    tapNamed("backButton");
    ASSERT_EQ(nav()->activeViewName(), "listSubCategories");
    expectRows(item("list"), subs, "title1");
    EXPECT_EQ(callsTo(QStringLiteral("ListingCategoryService1.getListingCategoryByID(%1)").arg(rootId)), 2);

    tapNamed("backButton");
    ASSERT_EQ(nav()->activeViewName(), "listingCategories");
    expectRows(item("list"), data.topCategories(), "title1");
    EXPECT_EQ(callsTo("ListingCategoryService.getAllListingCategory"), 2);

    tapNamed("backButton");
    EXPECT_EQ(nav()->activeViewName(), "cindervalelocalHomeView");
    // The website page was the sixth screen on the stack, after home, categories, sub-categories,
    // listings and details; five taps on the back button leave one.
    EXPECT_EQ(nav()->length(), 1);
    // Looks through the log of the whole walk, so a call that failed on a screen already left is
    // found too; on failure the full log is printed.
    EXPECT_TRUE(site.callLog().filter("(fault)").isEmpty()) << site.callLog().join('\n').toStdString();
}

// Takes the short way: a sponsor's row leads from the first list straight to the details, without
// sub-categories or listings between.
TEST_F(DirectoryEndToEnd, ASponsoredListingOpensItsDetails) {
    const std::vector<QJsonObject>& sponsors = site.data().sponsors();
    ASSERT_FALSE(sponsors.empty());
    tapNamed("homeButton1");
    QQuickItem* band = findItem(item("list2"), "sponsorList");
    expectRows(band, sponsors, "title");
    // Sponsors carry "Sponsor" as their message line, whatever the record holds.
    for (QQuickItem* shown : shownRows(band)) EXPECT_EQ(rowText(shown, "rowMessage"), "Sponsor");

    // Row 0 belongs to sponsors.front(), since expectRows() has just matched the rows to the
    // records by index.
    tapItem(row(band, 0));
    expectDetails(sponsors.front());
    screenshot("7_sponsor_details");

    tapNamed("websiteButton");
    ASSERT_EQ(nav()->activeViewName(), "viewWebsite");
    ui::StageWebView* web = onlyWebView();
    ASSERT_NE(web, nullptr);
    // Shows that the url of the sponsor's record travels from the band through the details screen
    // to the web view.
    EXPECT_EQ(web->loadedText(), text(sponsors.front(), "url"));
}

}  // namespace
}  // namespace cvl::test
