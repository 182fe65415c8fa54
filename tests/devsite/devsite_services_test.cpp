// The app's own services against the development site: what the site answers becomes records
// of the declared types, with every property of the type filled as the site sent it.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>

#include "DevSite.h"
#include "platform/core/ValueObject.h"
#include "platform/remoting/PendingCall.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "services/cvl_listingcategoryservice/Cvl_ListingCategoryService.h"
#include "services/listingadservice/ListingAdService.h"
#include "services/listingcategoryservice1/ListingCategoryService1.h"
#include "services/listingresultservice/ListingResultService.h"

using namespace cvl;

namespace {

// Calls four of the app's services against a development site started for the test and checks the
// records that come back. The default transport is replaced while the test runs, so the services
// need no knowledge of the site's port. Records are read by property name through the common
// ValueObject interface, which lets one loop check services with different record types.
class DevSiteServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(site.listen(0), 0);
        previous_ = Transport::defaultTransport();
        Transport::setDefault(std::make_shared<RewritingTransport>(
            std::make_shared<QtTransport>(), site.baseUrl().toString().toStdString()));
    }
    // Puts back the default that all services of the process share, so that later tests do not
    // send to a site that is gone.
    void TearDown() override { Transport::setDefault(previous_); }

    // The records of a list answer, once it came.
    static std::vector<RecordPtr> records(const PendingCallPtr& call) {
        QElapsedTimer clock;
        clock.start();
        // Runs events until the answer is in, for 5 s at most; a call already answered passes
        // straight through.
        while (!call->answered() && clock.elapsed() < 5000)
            QEventLoop().processEvents(QEventLoop::WaitForMoreEvents, 50);
        EXPECT_FALSE(call->fault()) << *call->fault();
        std::vector<RecordPtr> out;
        if (!call->result()) return out;
        if (const ListPtr* list = call->result()->get<ListPtr>())
            for (const auto& item : (*list)->items)
                if (const RecordPtr* r = item.get<RecordPtr>()) out.push_back(*r);
        return out;
    }

    // An unknown name has a negative index and reads as a default Value, so a missing property
    // fails the caller's type check instead of reading another one.
    static Value read(const ValueObject& r, std::string_view name) {
        const int i = r.propertyIndex(name);
        return i < 0 ? Value() : r.readProperty(std::size_t(i));
    }

    devsite::DevSite site;
    std::shared_ptr<Transport> previous_;
};

TEST_F(DevSiteServicesTest, EachDirectoryCallGivesFilledRecordsOfItsType) {
    ListingAdService ads;
    ListingResultService listings;
    Cvl_ListingCategoryService categories;
    ListingCategoryService1 subCategories;
    struct Case {
        const char* what;
        PendingCallPtr call;
        std::string_view entity;
        std::size_t count;  // 0: any number but none
        std::string_view key;
        std::int32_t keyValue;  // -1: the record's own id
    };
    // Building this table sends all four calls before the first wait. The loop below then collects
    // the answers in table order, whatever order they arrive in.
    const std::vector<Case> cases = {
        {"sponsored", ads.getAllListing(), "AdServiseGetAll", 12, "id", -1},
        {"listings of 112", listings.getListingByID(112), "LesitingReturn", 0, "category_id", 112},
        {"tops", categories.getAllListingCategory(), "ListingCategory", 10, "root_id", -1},
        {"subs of 2", subCategories.getListingCategoryByID(2), "ListingCategory", 5, "root_id", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto list = records(c.call);
        if (c.count) EXPECT_EQ(list.size(), c.count);
        else EXPECT_FALSE(list.empty());
        for (const auto& r : list) {
            ASSERT_EQ(r->entityName(), c.entity);
            const Value key = read(*r, c.key), id = read(*r, "id");
            ASSERT_TRUE(key.get<std::int32_t>() && id.get<std::int32_t>());
            // With -1 the key is compared with the record's own id: a top category must have
            // root_id equal to id. With 112, the listings' category_id must be 112.
            EXPECT_EQ(*key.get<std::int32_t>(), c.keyValue < 0 ? *id.get<std::int32_t>() : c.keyValue);
            // The texts the rows show arrived as texts.
            const Value label = read(*r, c.entity == "ListingCategory" ? "title1" : "title");
            ASSERT_TRUE(label.text());
            EXPECT_FALSE(label.text()->empty());
        }
    }
}

}  // namespace
