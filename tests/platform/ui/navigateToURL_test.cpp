#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/ui/navigateToURL.h"

using cvl::ui::navigateToURL;

namespace {

// Stands in for the device: takes the links the app hands over.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
public slots:
    void open(const QUrl& url) { links << url.toString(); }
};

class NavigateToURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* scheme : {"tel", "mailto", "market"}) QDesktopServices::setUrlHandler(scheme, &device, "open");
    }
    void TearDown() override {
        for (const char* scheme : {"tel", "mailto", "market"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    LinkCatcher device;
};

TEST_F(NavigateToURLTest, HandsTheLinkOverAsWritten) {
    const QStringList links{
        "tel:555 1234",
        "tel:",
        "tel:+1 (218) 555-0100",
        "mailto:info@cindervale.test?subject=Ad 12",
        "market://details?id=com.cindervale.guide",
    };
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        device.links.clear();
        EXPECT_TRUE(navigateToURL(link));
        EXPECT_EQ(device.links, QStringList{link});
    }
}

TEST_F(NavigateToURLTest, ATargetWindowChangesNothing) {
    EXPECT_TRUE(navigateToURL("tel:555 1234", QStringLiteral("_self")));
    EXPECT_EQ(device.links, QStringList{"tel:555 1234"});
}

}  // namespace

#include "navigateToURL_test.moc"
