// Test entry for the app tests: one offscreen application for the whole run, whose requests
// for the build-time hosts go to a closed loopback port unless a test routes them to its own site.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtWebView/QtWebView>
#include <unistd.h>

#include "platform/ui/Picture.h"
#include "platform/ui/Stage.h"
#include "support/app/closedPort.h"
#include "support/app/webViewRouting.h"

namespace cvl::test {
namespace {

// Sends the build-time hosts to the closed port (closedPort.h) for the whole run:
// - the services' gateway calls: before each test, when no default transport is set, one that
//   does so;
// - Picture: before each test, a default network access manager that does so;
// - the stages' engines (the images their layouts load, the row photo provider): a network
//   access manager factory that does so, given to every stage made;
// - the web views: a request interceptor that does so.
// Made after the application object, and gone before it.
class ClosedPortRouting : public ::testing::EmptyTestEventListener {
public:
    ClosedPortRouting() {
        ui::Stage::setDefaultNetworkAccessManagerFactory(&images_);
        ::testing::UnitTest::GetInstance()->listeners().Append(this);
    }
    ~ClosedPortRouting() override {
        ::testing::UnitTest::GetInstance()->listeners().Release(this);
        ui::Stage::setDefaultNetworkAccessManagerFactory(nullptr);
        ui::Picture::setDefaultNetworkAccessManager(nullptr);
        if (Transport::defaultTransport() == transport_) Transport::setDefault(nullptr);
    }
    ClosedPortRouting(const ClosedPortRouting&) = delete;
    ClosedPortRouting& operator=(const ClosedPortRouting&) = delete;

    // Puts the defaults back before each test, as earlier tests may have cleared them.
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!Transport::defaultTransport()) Transport::setDefault(transport_);
        ui::Picture::setDefaultNetworkAccessManager(closedPortPictures());
    }

private:
    ClosedPortNetworkAccessManagerFactory images_;
    WebViewRouting webViews_{closedOrigin()};
    const std::shared_ptr<ClosedPortTransport> transport_ = std::make_shared<ClosedPortTransport>();
};

}  // namespace
}  // namespace cvl::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    cvl::test::closedPortPictures();
    cvl::test::ClosedPortRouting routing;
    return RUN_ALL_TESTS();
}

#ifdef CVL_LSAN_SUPPRESSIONS
// The sanitizer build: leaks are looked for, with whole allocation stacks (Qt's libraries keep
// no frame pointers, and the suppressions name Qt's functions below the app's); leaks inside
// Qt's and the system's own libraries are suppressed (see the file for each one's reason).
// ASAN_OPTIONS and LSAN_OPTIONS in the environment add to these.
extern "C" const char* __asan_default_options() { return "detect_leaks=1:fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_options() { return "suppressions=" CVL_LSAN_SUPPRESSIONS; }
#endif
