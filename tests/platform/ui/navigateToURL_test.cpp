/*
 * Checks that navigateToURL hands a link to the platform unchanged, by catching the tel, mailto
 * and market schemes through QDesktopServices. Its handlers are global to the process, so the
 * fixture sets them before each test and takes them back after it.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "platform/ui/navigateToURL.h"
#include "support/app/linkTexts.h"

using cvl::ui::navigateToURL;

namespace {

// Stands in for the device: takes the links the app hands over.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QStringList links;
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by the name "open" given in SetUp, so it must remain a slot of
    // that name taking a QUrl.
    void open(const QUrl& url) {
        links << url.toString();
        urls << url;
    }
};

class NavigateToURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* scheme : {"tel", "mailto", "market"}) QDesktopServices::setUrlHandler(scheme, &device, "open");
    }
    // The catcher dies with the fixture, so no handler may still refer to it.
    void TearDown() override {
        for (const char* scheme : {"tel", "mailto", "market"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    LinkCatcher device;
};

TEST_F(NavigateToURLTest, HandsTheLinkOverAsWritten) {
    // Spaces, brackets and an empty number must come through without being encoded or dropped.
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

// The site's phone numbers and addresses make links whose address is the text alone.
TEST_F(NavigateToURLTest, ASitesTextIsOnlyTheAddressOfItsLink) {
    struct Table {
        const std::vector<cvl::test::LinkText>& texts;
        QUrl (*make)(const QString&);
        QString scheme;
    };
    for (const Table& table : {Table{cvl::test::phoneTexts(), cvl::ui::telUrl, "tel"},
                               Table{cvl::test::emailTexts(), cvl::ui::mailtoUrl, "mailto"}}) {
        for (const cvl::test::LinkText& c : table.texts) {
            SCOPED_TRACE(table.scheme.toStdString() + " " + c.name);
            device.urls.clear();
            // A text for which the table has no address must make a URL that navigateToURL turns
            // down with false.
            EXPECT_EQ(navigateToURL(table.make(c.text)), c.address.has_value());
            cvl::test::expectLinkFor(c, table.scheme, device.urls);
        }
    }
}

}  // namespace

#include "navigateToURL_test.moc"
