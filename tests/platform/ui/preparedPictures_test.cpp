#include <gtest/gtest.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <memory>

#include "platform/ui/PreparedPictures.h"
#include "platform/ui/WorkerPool.h"
#include "support/app/uiTestSupport.h"

namespace {

using cvl::ui::PreparedPictures;

// A window with one Image of `url` at source size `side`, drawn a little smaller, as the app's
// layouts draw their icons; with the prepared pictures installed when given.
struct PictureWindow {
    QQuickView view;
    QQuickItem* image = nullptr;

    PictureWindow(const QUrl& url, int side, PreparedPictures* pictures) {
        if (pictures) pictures->install(view.engine());
        const QString qml = QStringLiteral(
                                "import QtQuick\n"
                                "Rectangle { width: 220; height: 220; color: '#dbd6d6'\n"
                                "  Image { objectName: 'picture'; source: '%1'; x: 10; y: 10\n"
                                "    width: %2; height: width; sourceSize: Qt.size(%3, %3)\n"
                                "    fillMode: Image.PreserveAspectFit; smooth: true; mipmap: true } }\n")
                                .arg(url.toString())
                                .arg(side * 3 / 4)
                                .arg(side);
        QQmlComponent component(view.engine());
        component.setData(qml.toUtf8(), QUrl());
        view.setContent(QUrl(), &component, component.create());
        image = cvl::test::findItem(view.rootObject(), QStringLiteral("picture"));
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    QImage frame() { return view.grabWindow(); }
};

// Prepared or not, the Image draws the same, at once (no asynchronous load), with its source as
// written; a load at a size other than the prepared one is decoded at its own size.
TEST(PreparedPictures, DrawWhatTheFileDraws) {
    struct Case {
        const char* url;
        int side;      // the Image's source size
        int prepared;  // the size it was prepared for
    } cases[] = {
        {"qrc:/src/assets/home/small/deals.png", 96, 96},
        {"qrc:/src/assets/home/contact.png", 192, 192},
        {"qrc:/src/assets/btn_home.png", 96, 96},         // scaled up from its 64 pixels
        {"qrc:/src/assets/btn_back.png", 48, 48},         // scaled down
        {"qrc:/src/assets/home/highways.png", 120, 192},  // asked for at another size
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const QUrl url(QString::fromLatin1(c.url));
        PictureWindow plain(url, c.side, nullptr);
        PreparedPictures pictures;
        pictures.prepare({{url, QSize(c.prepared, c.prepared)}});
        PictureWindow prepared(url, c.side, &pictures);
        ASSERT_NE(prepared.image, nullptr);
        EXPECT_EQ(prepared.image->property("status").toInt(), 1);  // Image.Ready
        EXPECT_EQ(prepared.image->property("source").toUrl(), url);
        EXPECT_EQ(prepared.image->property("implicitWidth"), plain.image->property("implicitWidth"));
        EXPECT_EQ(prepared.frame(), plain.frame());
    }
}

// The decoded image is handed out once, to the first load: a later load (its cache entry gone
// with its window) reads the file again.
TEST(PreparedPictures, HandedOutOnceThenTheFileIsRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    const auto writePicture = [&](QColor color) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(color);
        ASSERT_TRUE(image.save(path));
    };
    writePicture(Qt::red);
    const QUrl url = QUrl::fromLocalFile(path);
    auto pictures = std::make_unique<PreparedPictures>();
    pictures->prepare({{url, QSize(32, 32)}});
    cvl::ui::workerPool()->waitForDone();
    writePicture(Qt::blue);  // changed after it was decoded

    const auto centre = [](PictureWindow& w) { return w.frame().pixelColor(10 + 12, 10 + 12); };
    {
        PictureWindow first(url, 32, pictures.get());
        EXPECT_EQ(centre(first), QColor(Qt::red));
    }
    cvl::test::processDeferredDeletes();
    PictureWindow second(url, 32, pictures.get());
    EXPECT_EQ(centre(second), QColor(Qt::blue));
}

}  // namespace
