#include <QGuiApplication>
#include <QtWebView/QtWebView>
#include <unistd.h>

#include "cindervalelocal.h"

int main(int argc, char** argv) {
    // The web engine refuses to start as root without this; never set it for other users.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    QGuiApplication app(argc, argv);
    cindervalelocal application;
    application.start();
    return app.exec();
}
