#pragma once
// Screen fixtures with one development site on an ephemeral loopback port for the whole suite;
// the screens' pictures load from it. DevSiteScreenTest is the plain one, PictureScreenTest
// adds a gesture device and the helpers of a pan/zoom picture, StageScreenTest puts the
// screens in an offscreen stage with the app's style.
#include <gtest/gtest.h>

#include <QDir>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickWindow>
#include <QSignalSpy>
#include <memory>
#include <ostream>
#include <string>

#include "DevSite.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "support/app/closedPort.h"
#include "support/app/routingNetworkAccess.h"
#include "support/app/webViewRouting.h"
#include "views/ListScreenTest.h"

namespace cvl::test {

class DevSiteScreenTest : public ListScreenTest {
protected:
    static void SetUpTestSuite() {
        site = new devsite::DevSite();
        ASSERT_NE(site->listen(0), 0);
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    void SetUp() override {
        ListScreenTest::SetUp();
        ui::Picture::setDefaultNetworkAccessManager(&routed);
    }
    void TearDown() override {
        ListScreenTest::TearDown();
        ui::Multitouch::reset();
        ui::Picture::setDefaultNetworkAccessManager(closedPortPictures());
    }

    static inline devsite::DevSite* site = nullptr;
    RoutingNetworkAccessManager routed{site->baseUrl()};
};

// The site's picture folder as the app addresses it.
inline const std::string imageFolder = "http://127.0.0.1:8888/custom/domain_1/image_files/";

// Where a picture is and how it is scaled.
struct Placement {
    double x, y, scaleX, scaleY;
    bool operator==(const Placement&) const = default;
};

inline void PrintTo(const Placement& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ") x (" << p.scaleX << ", " << p.scaleY << ")";
}

// A device with pan, rotate, swipe and zoom gestures.
class PictureScreenTest : public DevSiteScreenTest {
protected:
    void SetUp() override {
        DevSiteScreenTest::SetUp();
        ui::Multitouch::setDevice(true, {ui::GestureKind::Pan, ui::GestureKind::Rotate, ui::GestureKind::Swipe,
                                         ui::GestureKind::Zoom});
    }
    // Waits up to five seconds for the picture's answer.
    static void waitForLoad(ui::Picture& picture) {
        QSignalSpy statuses(&picture, &ui::Picture::httpStatus);
        for (int i = 0; i < 100 && picture.isLoading(); ++i) statuses.wait(50);
    }
    static Placement placement(const ui::Picture& p) { return {p.x(), p.y(), p.scaleX(), p.scaleY()}; }
};

// The screens in an offscreen stage: register them, then call loadStage in SetUp.
class StageScreenTest : public DevSiteScreenTest {
protected:
    // Makes the stage with the app's style, loads and shows it; images routes what QML loads.
    void loadStage(QQmlNetworkAccessManagerFactory* images = nullptr) {
        stage = std::make_unique<ui::Stage>(&navigator);
        if (images) stage->engine()->setNetworkAccessManagerFactory(images);
        QQmlComponent styleComponent(stage->engine(), QUrl("qrc:/Cindervale/Views/cindervalelocalStyle.qml"));
        style.reset(styleComponent.create());
        if (style) stage->engine()->rootContext()->setContextProperty("appStyle", style.get());
        ASSERT_TRUE(stage->load());
        stage->show(false);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(stage->window()));
    }
    void TearDown() override {
        navigator.clear();
        processDeferredDeletes();
        stage.reset();
        DevSiteScreenTest::TearDown();
    }
    QQuickItem* item(const QString& objectName) const {
        QQuickItem* root = navigator.activeView() ? navigator.activeView()->content() : nullptr;
        return root ? root->findChild<QQuickItem*>(objectName) : nullptr;
    }
    // Pushes a picture screen with its record and waits for the picture's HTTP status: the busy
    // indicator turns until then and is hidden by it. The picture, or null (the test failed).
    ui::Picture* showPicture(const char* screenName, RecordPtr record, const char* pictureName) {
        navigator.pushView(screenName, Value(std::move(record)));
        processDeferredDeletes();
        ui::Screen* screen = navigator.activeView();
        auto* picture = screen ? screen->property(pictureName).value<ui::Picture*>() : nullptr;
        auto* busy = screen ? screen->property("bi").value<ui::BusyIndicator*>() : nullptr;
        EXPECT_TRUE(picture && busy) << screenName;
        if (!picture || !busy) return nullptr;
        EXPECT_TRUE(busy->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture->status() != 0; }, 10000));
        EXPECT_FALSE(busy->isVisible());
        EXPECT_NE(item(pictureName), nullptr);
        return picture;
    }
    void screenshot(const QString& name) const {
        QDir().mkpath(CVL_TEST_OUTPUT_DIR);
        stage->window()->grabWindow().save(QStringLiteral(CVL_TEST_OUTPUT_DIR "/%1.png").arg(name));
    }
    // Answers every sponsored-listing call with one listing whose thumbnail is 1_<thumbId>.jpg.
    void answerSponsors(int thumbId) {
        for (const std::size_t call : requestsTo("ListingAdService.getAllListing"))
            transport->replyResult(call, gatewayList({gatewayObject({{"title", Value("Lakeside Marina")},
                                                                     {"prefix", Value("1_")},
                                                                     {"thumb_id", Value(thumbId)},
                                                                     {"type", Value("jpg")}})}));
        QCoreApplication::processEvents();
    }

    WebViewRouting webViews{site->baseUrl()};  // the stage's web views load from the site
    std::unique_ptr<QObject> style;
    std::unique_ptr<ui::Stage> stage;
};

}  // namespace cvl::test
