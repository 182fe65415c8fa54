// Gateway replies from a hostile site: a reply over the cap is stopped as soon as the cap is
// passed (or announced) and ends as a failed call; one under it is read whole, decoded on a
// worker and shown.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/remoting/amf/Amf.h"
#include "support/app/hostileSite.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "views/ListScreenTest.h"

namespace cvl::test {
namespace {

using Answer = HostileSite::Answer;

// A valid reply to the first call of a client: `count` listings whose titles (each its own,
// so that none is sent by reference) make it about `bytes` long.
QByteArray listingsReply(std::size_t count, std::size_t bytes) {
    std::vector<Value> items;
    const std::string title(bytes / count, 't');
    for (std::size_t i = 0; i < count; ++i)
        items.push_back(gatewayObject({{"id", Value(std::int32_t(i))}, {"title", Value(std::to_string(i) + title)}}));
    const auto packet = amf::encodeReply("/1/onResult", gatewayList(std::move(items)));
    EXPECT_GE(packet.size(), bytes);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
}

class ReplyCapTest : public ListScreenTest {
protected:
    static void SetUpTestSuite() {
        site = new HostileSite;
        ASSERT_NE(site->listen(), 0);
        site->serve("/announced", {.kind = Answer::AnnouncedOnly, .announced = 50'000'000});
        site->serve("/endless", {.kind = Answer::Endless});
        site->serve("/over", {.body = QByteArray(qsizetype(maximumReplyBytes) + 1, 'x')});
        site->serve("/atCap", {.body = QByteArray(qsizetype(maximumReplyBytes), 'x')});
    }
    static void TearDownTestSuite() {
        delete site;
        site = nullptr;
    }
    std::string url(const char* path) const { return site->baseUrl().toString().toStdString() + path; }

    static inline HostileSite* site = nullptr;
};

TEST_F(ReplyCapTest, TheTransportStopsABodyOverTheCapAsSoonAsItIsAnnouncedOrPassed) {
    struct Case {
        const char* path;
        bool tooLarge;
    };
    const Case cases[] = {{"/announced", true}, {"/endless", true}, {"/over", true}, {"/atCap", false}};
    QtTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const qint64 before = site->endlessBytesWritten();
        std::optional<HttpReply> reply;
        transport.post(url(c.path), "application/x-amf", {1}, [&](HttpReply r) { reply = std::move(r); });
        // The announced body never comes: only its announcement can end the call.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 5000));
        EXPECT_EQ(reply->tooLarge, c.tooLarge);
        EXPECT_FALSE(reply->networkError);
        EXPECT_EQ(reply->status, 200);
        EXPECT_EQ(reply->body.size(), c.tooLarge ? 0u : maximumReplyBytes);
        EXPECT_LT(site->endlessBytesWritten() - before, qint64(2 * maximumReplyBytes));
    }
}

class ReplyCapScreenTest : public ReplyCapTest {
protected:
    void SetUp() override {
        ReplyCapTest::SetUp();
        Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                                   site->baseUrl().toString().toStdString()));
    }
    listingResults* open() {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        auto* screen = push<listingResults>("listingResults", Value(sub));
        screen->list.notifyCreated();
        return screen;
    }
    static void wait(const listingResults& screen) {
        const PendingCallPtr call = screen.getListingByIDResult.token();
        ASSERT_TRUE(call);
        ASSERT_TRUE(QTest::qWaitFor([&] { return call->answered(); }, 10000));
    }
};

TEST_F(ReplyCapScreenTest, AReplyOverTheCapIsAFailedCall) {
    site->serve("/gateway.php", {.contentType = "application/x-amf", .body = listingsReply(40'000, 9'000'000)});
    listingResults* screen = open();
    wait(*screen);
    EXPECT_TRUE(screen->getListingByIDResult.token()->fault());
    EXPECT_TRUE(screen->elements.contains(&screen->bi));  // still turning
    EXPECT_FALSE(screen->elements.contains(&screen->theBox));
    EXPECT_EQ(screen->list.count(), 0);
}

TEST_F(ReplyCapScreenTest, AReplyUnderTheCapIsShown) {
    site->serve("/gateway.php", {.contentType = "application/x-amf", .body = listingsReply(20'000, 7'000'000)});
    listingResults* screen = open();
    wait(*screen);
    EXPECT_FALSE(screen->getListingByIDResult.token()->fault());
    EXPECT_FALSE(screen->elements.contains(&screen->bi));
    EXPECT_EQ(screen->list.count(), 20'000);
}

// Under the byte cap, a reply that decodes to more objects than a reply may, or to records of
// more properties than a list answer may make, fails as an over-cap reply; one at the cap shows.
TEST_F(ReplyCapScreenTest, AReplyPastItsDecodedCapsIsAFailedCallAndOneAtThemIsShown) {
    const auto fields = LesitingReturn::recordType().create()->properties().size();
    struct Case {
        const char* name;
        std::size_t atCap;
        bool nested;  // each listing carries an object of its own
    } cases[] = {
        // The list and two objects per listing.
        {"objects", (amf::kMaxDecodedObjects - 1) / 2, true},
        {"record properties", kMaxRecordFields / fields, false},
    };
    for (const Case& c : cases) {
        for (const std::size_t n : {c.atCap, c.atCap + 1}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(n));
            std::vector<Value> items;
            items.reserve(n);
            for (std::size_t i = 0; i < n; ++i)
                items.push_back(c.nested ? gatewayObject({{"extra", Value(std::make_shared<Object>())}})
                                         : Value(std::make_shared<Object>()));
            const auto packet = amf::encodeReply("/1/onResult", gatewayList(std::move(items)));
            ASSERT_LT(packet.size(), maximumReplyBytes);
            site->serve("/gateway.php", {.contentType = "application/x-amf",
                                         .body = QByteArray(reinterpret_cast<const char*>(packet.data()),
                                                            qsizetype(packet.size()))});
            listingResults* screen = open();
            wait(*screen);
            const bool shown = n == c.atCap;
            EXPECT_EQ(!screen->getListingByIDResult.token()->fault(), shown);
            EXPECT_EQ(screen->elements.contains(&screen->bi), !shown);  // still turning when not
            EXPECT_EQ(screen->list.count(), shown ? int(n) : 0);
        }
    }
}

}  // namespace
}  // namespace cvl::test
