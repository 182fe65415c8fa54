// Test entry for the app tests: one offscreen application for the whole run, whose requests
// for the build-time hosts go to a closed loopback port unless a test routes them to its own site.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtWebView/QtWebView>
#include <unistd.h>

#include "support/app/closedPort.h"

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
// The sanitizer build: leaks inside Qt's and the system's own libraries are suppressed (see the
// file for each one's reason); LSAN_OPTIONS in the environment adds to this.
extern "C" const char* __lsan_default_options() { return "suppressions=" CVL_LSAN_SUPPRESSIONS; }
#endif
