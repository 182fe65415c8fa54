// The four directory services over real HTTP: the development site on a loopback port, the
// Qt transport routed there. Every record must arrive typed, in order, with every property
// as the site put it on the wire.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <cmath>

#include "DevSite.h"
#include "RecordTypes.h"
#include "SampleData.h"
#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/Responder.h"
#include "platform/remoting/RewritingTransport.h"
#include "services/cvl_listingcategoryservice/Cvl_ListingCategoryService.h"
#include "services/listingadservice/ListingAdService.h"
#include "services/listingcategoryservice1/ListingCategoryService1.h"
#include "services/listingresultservice/ListingResultService.h"

using namespace cvl;

namespace {

// Each test gets a development site of its own and swaps the default transport for one that leads
// to it, so the services run with their own endpoints while their requests land on the loopback
// site. Answers come through this thread's event loop: a test starts a call, wait() turns the loop
// until the answer is in, and expectRecords() or expectSame() compares what arrived with objects
// built from the site's own sample data. TearDown puts the former transport back.
class RemotingEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        // Saved before the swap, or TearDown would have nothing to restore.
        previous = Transport::defaultTransport();
        // Must follow listen(): toSite() reads the site's address, and the port is not known until
        // the site listens.
        Transport::setDefault(toSite());
    }
    // The site dies with the fixture, so a default left pointing at it would send later tests'
    // calls to a closed port.
    void TearDown() override { Transport::setDefault(previous); }

    // The reply is delivered by this same thread's event loop, so a plain sleep would never see
    // it; the loop is turned in short rounds instead. After 10 seconds it gives up, so a lost
    // answer fails the test rather than hanging it.
    static void wait(const PendingCallPtr& call) {
        QElapsedTimer clock;
        clock.start();
        while (!call->answered() && clock.elapsed() < 10000)
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        ASSERT_TRUE(call->answered()) << "no answer in time";
    }

    // The list answer's records equal, one by one, the objects the site sends for `expected`.
    static void expectRecords(const PendingCallPtr& call, const devsite::RecordType& wireType,
                              const std::vector<QJsonObject>& expected, std::string_view entity) {
        wait(call);
        // Looked at before the result, so that a failed call reports its fault instead of a
        // missing list.
        ASSERT_FALSE(call->fault()) << *call->fault();
        const ListPtr* list = call->result()->get<ListPtr>();
        // Two checks: the result must be a list at all, and the list pointer it holds must not be
        // null.
        ASSERT_TRUE(list && *list);
        ASSERT_EQ((*list)->items.size(), expected.size());
        // With an empty sample the loop below would pass without comparing anything.
        ASSERT_FALSE(expected.empty());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const RecordPtr* r = (*list)->items[i].get<RecordPtr>();
            ASSERT_TRUE(r && *r);
            ASSERT_EQ((*r)->entityName(), entity);
            expectSame(**r, **devsite::makeRecord(wireType, expected[i]).get<ObjectPtr>());
        }
    }

    static void expectSame(const ValueObject& record, const Object& wire) {
        const auto props = record.properties();
        // Equal counts and the lookup by name below work together: an extra property breaks the
        // count, and a renamed one keeps the count but is not found.
        ASSERT_EQ(wire.size(), props.size());  // the site sends every property
        for (std::size_t i = 0; i < props.size(); ++i) {
            const Value* sent = wire.find(props[i].name);
            ASSERT_TRUE(sent) << props[i].name;
            // The wire may carry a value in another kind than the property declares, so it is
            // brought to the declared kind before the two are compared.
            const Value want = convertToKind(props[i].kind, *sent);
            const Value got = record.readProperty(i);
            ASSERT_EQ(got.kind(), want.kind()) << props[i].name;
            // NaN is unequal to itself and is therefore checked apart. The kinds are known to
            // match by now, so want holds a double too. An absent value passes on its kind alone.
            if (got.is<double>() && std::isnan(*got.get<double>())) EXPECT_TRUE(std::isnan(*want.get<double>()));
            else EXPECT_TRUE(got.isAbsent() || got.identical(want)) << props[i].name;
        }
    }

    // The Qt transport with every request routed to the site.
    std::shared_ptr<Transport> toSite() const {
        return std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                    site.baseUrl().toString().toStdString());
    }

    devsite::DevSite site;
    std::shared_ptr<Transport> previous;
};

}  // namespace

// Walks down the directory as a chain: the first top category's root_id selects the subcategories,
// and the first subcategory's id selects the listings. Each step relies on the one before having
// delivered at least one record.
TEST_F(RemotingEndToEnd, EachServiceDeliversCompleteTypedRecords) {
    const devsite::SampleData& data = site.data();

    ListingAdService ads;
    expectRecords(ads.getAllListing(), devsite::sponsorType, data.sponsors(), "AdServiseGetAll");

    Cvl_ListingCategoryService categories;
    PendingCallPtr tops = categories.getAllListingCategory();
    expectRecords(tops, devsite::listingCategoryType, data.topCategories(), "ListingCategory");
    const Value& first = (*tops->result()->get<ListPtr>())->items.at(0);
    const ValueObject& top = **first.get<RecordPtr>();
    EXPECT_TRUE(categories.getDataManager("ListingCategory")->holds(top));
    const std::int32_t rootId = *top.readProperty(top.propertyIndex("root_id")).get<std::int32_t>();

    ListingCategoryService1 subCategories;
    PendingCallPtr subs = subCategories.getListingCategoryByID(rootId);
    expectRecords(subs, devsite::listingCategoryType, data.subCategories(rootId), "ListingCategory");
    const ValueObject& sub = **(*subs->result()->get<ListPtr>())->items.at(0).get<RecordPtr>();
    const std::int32_t subId = *sub.readProperty(sub.propertyIndex("id")).get<std::int32_t>();

    ListingResultService listings;
    Responder responder;
    // The event loop has not run since the call was made, so the responder is attached before the
    // answer can come.
    responder.setToken(listings.getListingByID(subId));
    expectRecords(responder.token(), devsite::listingType, data.listings(subId), "LesitingReturn");
    EXPECT_TRUE(responder.lastResult().identical(*responder.token()->result()));
}

TEST_F(RemotingEndToEnd, ManagedGetAnswersAnItemReference) {
    Cvl_ListingCategoryService categories;
    const QJsonObject wanted = site.data().topCategories().at(0);  // a copy: the list is a temporary
    std::shared_ptr<ItemReference> ref = categories.getListingCategoryByID(wanted.value("id").toInt());
    ASSERT_TRUE(ref);
    // An item reference is itself a pending call; its item is read only once the call is answered.
    wait(ref);
    ASSERT_TRUE(ref->item()) << ref->fault().value_or("");
    expectSame(*ref->item(), **devsite::makeRecord(devsite::listingCategoryType, wanted).get<ObjectPtr>());
    EXPECT_TRUE(categories.getDataManager("ListingCategory")->holds(*ref->item()));
}

TEST_F(RemotingEndToEnd, GatewayFaultsAndUnreachableSitesGiveNoResult) {
    GatewayClient unknown(toSite());
    unknown.setSource("NoSuchService");
    // The .invalid domain is reserved and does not resolve, so this call reaches the site only
    // because the transport rewrites its address.
    unknown.setEndpoint("http://guide.invalid/gateway.php");
    unknown.setOperations({{"anything", Answer::undeclared()}});
    PendingCallPtr fault = unknown.send("anything", {});
    wait(fault);
    EXPECT_FALSE(fault->result());
    EXPECT_TRUE(fault->fault());

    ListingAdService ads;  // nothing listens on the production endpoint's port here
    // Swapped after the service was made: the test relies on the default transport being looked up
    // at the call, since the one set in SetUp would reach the site and succeed.
    Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(), "http://127.0.0.1:1"));
    PendingCallPtr unreachable = ads.getAllListing();
    wait(unreachable);
    EXPECT_FALSE(unreachable->result());
    EXPECT_TRUE(unreachable->fault());
}
