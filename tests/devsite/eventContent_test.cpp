// The events and deals of the development site: what the app's services get from it, its
// pictures and pages, and the list screens drawn from it.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

#include "DevSite.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/ui/Picture.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "services/eventservice/EventService.h"
#include "services/promotionservice/PromotionService.h"
#include "support/app/routingNetworkAccess.h"
#include "support/app/siteRouting.h"
#include "support/app/uiTestSupport.h"
#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "views/Events.h"
#include "views/dealsList.h"
#include "views/getPhotoURL.h"

using namespace cvl;

namespace {

// Spins the event loop on this thread until done() holds or ms has run out. Network replies and
// QML work progress only while events are handled, so a plain sleep here would stall the very
// thing being waited for. done() is called many times and must have no side effects.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Asked once more, so a condition met during the last pass still counts as success; after a
    // timeout this gives false.
    return done();
}

// Waits for the call and unpacks its list as T. No result, or a result that is not a list, gives
// an empty vector, and items that are not records are dropped. A record of another type stays in
// as a null pointer from the cast, which is why the callers assert each element before using it.
template <class T> std::vector<std::shared_ptr<T>> records(const PendingCallPtr& call) {
    EXPECT_TRUE(waitFor([&] { return call->answered(); }));
    std::vector<std::shared_ptr<T>> out;
    if (!call->result()) return out;
    if (const ListPtr* list = call->result()->get<ListPtr>())
        for (const auto& item : (*list)->items)
            if (const RecordPtr* r = item.get<RecordPtr>()) out.push_back(std::dynamic_pointer_cast<T>(*r));
    return out;
}

// True only for text that is present and not empty; an absent optional and "" both fail.
bool filled(const std::optional<std::string>& text) { return text && !text->empty(); }

class EventContentTest : public ::testing::Test {
protected:
    // The site has to listen first, since port 0 lets the system choose and baseUrl() is used
    // right after. The default transport is shared by the whole process, so the old one is kept
    // for TearDown.
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        routed = std::make_unique<test::RoutingNetworkAccessManager>(site.baseUrl());
        previous_ = Transport::defaultTransport();
        Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                                   site.baseUrl().toString().toStdString()));
    }
    // Puts the shared default back, so that later tests do not send their calls to a site that is
    // gone.
    void TearDown() override { Transport::setDefault(previous_); }

    // The status and body of a GET of that site URL, sent to this site.
    std::pair<int, QByteArray> get(const std::string& url) {
        QNetworkReply* reply = routed->get(QNetworkRequest(QUrl(QString::fromStdString(url))));
        // On a timeout the status attribute is not set and reads as 0, so the callers' comparison
        // with 200 fails.
        waitFor([&] { return reply->isFinished(); });
        std::pair<int, QByteArray> out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                       reply->readAll()};
        reply->deleteLater();
        return out;
    }

    // Declared before routed and so destroyed after it: the site outlives the manager that sends
    // to it.
    devsite::DevSite site;
    std::unique_ptr<test::RoutingNetworkAccessManager> routed;  // to this site, once it listens
    std::shared_ptr<Transport> previous_;
};

TEST_F(EventContentTest, EventsComeDatedWithEveryShownFieldFilled) {
    EventService service;
    const auto events = records<Event>(service.getAllEvent());
    // A minimum count keeps the loop below from passing on an empty answer.
    ASSERT_GE(events.size(), 5u);
    std::vector<double> starts;
    for (const auto& e : events) {
        ASSERT_TRUE(e);
        SCOPED_TRACE(e->title().value_or("?"));
        for (const auto& text : {e->title(), e->prefix(), e->type(), e->address(), e->zip_code(), e->url(),
                                 e->phone(), e->description1(), e->long_description1(), e->start_time()})
            EXPECT_TRUE(filled(text));
        EXPECT_GT(e->thumb_id(), 0);
        ASSERT_TRUE(e->start_date());
        ASSERT_TRUE(e->end_date());
        // Equal dates are allowed, as for an event that starts and ends at the same moment.
        EXPECT_LE(e->start_date()->millis, e->end_date()->millis);
        EXPECT_EQ(e->until_date(), nullptr);  // not in the data: absent
        starts.push_back(e->start_date()->millis);

        EXPECT_EQ(get(views::getPhotoURL(*e)).first, 200);
        const auto [status, body] = get(*e->url());
        EXPECT_EQ(status, 200);
        // The page carries the title in escaped form, so the expected text is escaped too: "A & B"
        // is looked for as "A &amp; B".
        EXPECT_TRUE(body.contains(QString::fromStdString(*e->title()).toHtmlEscaped().toUtf8()));
    }
    // Ascending order; events with the same start may follow each other.
    EXPECT_TRUE(std::is_sorted(starts.begin(), starts.end()));  // the calendar's order
}

TEST_F(EventContentTest, DealsComeWithValuesOfBothKindsAndEveryShownFieldFilled) {
    PromotionService service;
    const auto deals = records<CustomDatatype>(service.getAllPromotion());
    ASSERT_GE(deals.size(), 4u);
    // Each deal sets one of these: "percentage" sets the first, any other deal type the second.
    // The test needs both set by the end.
    bool percentage = false, value = false;
    for (const auto& d : deals) {
        ASSERT_TRUE(d);
        SCOPED_TRACE(d->name().value_or("?"));
        for (const auto& text : {d->name(), d->prefix(), d->type(), d->address(), d->zip_code(), d->url(),
                                 d->phone(), d->description1(), d->conditions1(), d->deal_type()})
            EXPECT_TRUE(filled(text));
        // Rules out NaN and the infinities, which a missing or unreadable number could turn into.
        EXPECT_TRUE(std::isfinite(d->dealvalue()));
        EXPECT_TRUE(std::isfinite(d->random_number()));
        ASSERT_TRUE(d->end_date());
        (d->deal_type() == "percentage" ? percentage : value) = true;
        EXPECT_EQ(get(views::getPhotoURL(*d)).first, 200);
        EXPECT_EQ(get(*d->url()).first, 200);
    }
    EXPECT_TRUE(percentage && value);
}

// The two list screens with their real layouts, answered by the site.
class EventListsOnTheSite : public EventContentTest {
protected:
    // Everything the screens rely on is in place before the stage loads: picture manager,
    // registered names, the engine's network factory and the appStyle context property, which QML
    // bindings look up by name.
    void SetUp() override {
        EventContentTest::SetUp();
        ui::Picture::setDefaultNetworkAccessManager(routed.get());
        navigator.registerScreen<Events>(QStringLiteral("Events"));
        navigator.registerScreen<dealsList>(QStringLiteral("dealsList"));
        stage = std::make_unique<ui::Stage>(&navigator);
        images = std::make_unique<test::RoutingNetworkAccessManagerFactory>(site.baseUrl());
        // The engine does not take ownership of the factory, so images must outlive the stage.
        stage->engine()->setNetworkAccessManagerFactory(images.get());
        QQmlComponent styleComponent(stage->engine(), QUrl("qrc:/Cindervale/Views/cindervalelocalStyle.qml"));
        style.reset(styleComponent.create());
        if (style) stage->engine()->rootContext()->setContextProperty("appStyle", style.get());
        ASSERT_TRUE(stage->load());
        stage->show(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage->window()));
    }
    // Screens go first, then their deferred deletes run while the engine still exists, then the
    // stage. The picture default is cleared before the fixture destroys routed, which it points
    // to.
    void TearDown() override {
        navigator.clear();
        test::processDeferredDeletes();
        stage.reset();
        ui::Picture::setDefaultNetworkAccessManager(nullptr);
        EventContentTest::TearDown();
    }
    // Searches the active screen's content at any depth; null when no screen is active or the name
    // is not found.
    QQuickItem* item(const QString& objectName) const {
        QQuickItem* root = navigator.activeView() ? navigator.activeView()->content() : nullptr;
        return root ? root->findChild<QQuickItem*>(objectName) : nullptr;
    }
    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        stage->window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/%1.png").arg(name));
    }

    // Members are destroyed in reverse order, so the stage goes before the style, the factory and
    // the navigator it was given.
    ui::ScreenNavigator navigator;
    std::unique_ptr<test::RoutingNetworkAccessManagerFactory> images;  // the row icons
    std::unique_ptr<QObject> style;
    std::unique_ptr<ui::Stage> stage;
};

TEST_F(EventListsOnTheSite, EventsShowTheirDatesBesideTheSponsors) {
    navigator.pushView("Events");
    auto* screen = qobject_cast<Events*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    // The two lists are filled separately, so both must have rows before anything is checked.
    ASSERT_TRUE(waitFor([&] { return screen->list_events.count() > 0 && screen->sponsored.list2.count() > 0; }));
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    QQuickItem* list = item("list_events");
    ASSERT_NE(list, nullptr);
    QQuickItem* row = test::findItem(list, "row0");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(test::shows(row));
    EXPECT_TRUE(test::findItem(row, "rowLabel")->property("text").toString().contains("Ice Fishing Derby"));
    // Nothing asserted depends on this pause; it only gives the pictures time to appear in the
    // screenshot.
    QTest::qWait(300);  // the row photos
    screenshot("Events");
}

TEST_F(EventListsOnTheSite, DealsShowTheirValuesBelowTheNote) {
    navigator.pushView("dealsList");
    auto* screen = qobject_cast<dealsList*>(navigator.activeView());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(waitFor([&] { return screen->list.count() > 0; }));
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    QQuickItem* box = item("theBox");
    QQuickItem* list = item("list");
    ASSERT_TRUE(box && list);
    EXPECT_TRUE(test::shows(box));
    EXPECT_FALSE(screen->theBox.text().isEmpty());  // the layout's note
    EXPECT_FALSE(screen->theBox.isEditable());
    // Both rectangles are in window coordinates, where y grows downward, so this holds when the
    // box ends above the list's start.
    EXPECT_LE(test::windowRect(box).bottom(), test::windowRect(list).top());
    // An exact match on the first row, trailing space included, so it depends on the order of the
    // deals as well as on the text.
    EXPECT_EQ(screen->list.model()->index(0).data(ui::RecordListModel::MessageRole).toString(), "20 % Discount ");
    QTest::qWait(300);
    screenshot("dealsList");
}

}  // namespace
