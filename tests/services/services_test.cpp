/*
 * Drives four listing services over a scripted transport that records each request and answers
 * only when a test tells it to. A service call returns a pending call and adds one request;
 * replying to that request by its index turns the answer into typed records, which reach the
 * pending call, its responder and the service's result listeners. Requests are numbered in the
 * order sent, so a reply can only follow its call. The later tests work on the one service that
 * has a managed store: records are delivered into it, edited, and then reverted or committed.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cvl_settings.h"
#include "platform/remoting/Responder.h"
#include "services/cvl_listingcategoryservice/Cvl_ListingCategoryService.h"
#include "services/listingadservice/ListingAdService.h"
#include "services/listingcategoryservice1/ListingCategoryService1.h"
#include "services/listingresultservice/ListingResultService.h"
#include "support/model/ServiceTestSupport.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"

using namespace cvl;
using cvl::test::ScriptedServiceTest;
using cvl::test::items;
using cvl::test::object;

namespace {

// Also the base of ManagedServiceTest further down, which so inherits the same transport.
class ServiceTest : public ScriptedServiceTest {};

// Looks the property up by name and reads it by index. The value must hold a non-null record: get
// yields a pointer to the record pointer, and neither dereference is checked.
Value read(const Value& record, std::string_view name) {
    const ValueObject& r = **record.get<RecordPtr>();
    return r.readProperty(r.propertyIndex(name));
}

// One row of a service's expected operation table. Rows are compared by position, so they must
// stand in the order in which the service declares its operations.
struct ExpectedOperation {
    const char* name;
    Answer::Kind kind;
    const char* type;  // entity name, or "" for none
};

}  // namespace

TEST_F(ServiceTest, NewServicesAreConfiguredForTheProductionGateway) {
    using K = Answer::Kind;
    // The gateway name is not always the class name: ListingResultService answers to
    // ListingService1, and Cvl_ListingCategoryService to ListingCategoryService. The two category
    // services also differ in getListingCategoryByID, which is a list in the first and a single
    // record in the second.
    struct Case {
        const char* gatewayName;
        std::function<std::unique_ptr<RemoteService>()> make;
        std::vector<ExpectedOperation> operations;
    } cases[] = {
        {"ListingAdService", [] { return std::make_unique<ListingAdService>(); },
         {{"getAllListing", K::ListOf, "AdServiseGetAll"}}},
        {"ListingService1", [] { return std::make_unique<ListingResultService>(); },
         {{"getListingByID", K::ListOf, "LesitingReturn"}}},
        {"ListingCategoryService1", [] { return std::make_unique<ListingCategoryService1>(); },
         {{"getAllListingCategory", K::ListOf, "ListingCategory"},
          {"getListingCategoryByID", K::ListOf, "ListingCategory"},
          {"createListingCategory", K::Int, ""},
          {"updateListingCategory", K::Undeclared, ""},
          {"deleteListingCategory", K::Undeclared, ""},
          {"count", K::Int, ""},
          {"getListingCategory_paged", K::ListOf, "ListingCategory"}}},
        {"ListingCategoryService", [] { return std::make_unique<Cvl_ListingCategoryService>(); },
         {{"getAllListingCategory", K::ListOf, "ListingCategory"},
          {"getListingCategoryByID", K::One, "ListingCategory"},
          {"createListingCategory", K::Int, ""},
          {"updateListingCategory", K::Undeclared, ""},
          {"deleteListingCategory", K::Undeclared, ""},
          {"count", K::Int, ""},
          {"getListingCategory_paged", K::ListOf, "ListingCategory"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gatewayName);
        auto service = c.make();
        const GatewayClient& client = service->gatewayClient();
        EXPECT_EQ(client.source(), c.gatewayName);
        EXPECT_EQ(client.destination(), c.gatewayName);
        EXPECT_EQ(service->destination(), c.gatewayName);
        EXPECT_EQ(client.endpoint(), settings::productionEndpoint());
        EXPECT_TRUE(service->initialized());
        EXPECT_NE(client.answerConversion(), nullptr);
        // Stops the test when the counts differ, since the loop indexes the service's operations
        // with positions from the expected table.
        ASSERT_EQ(client.operations().size(), c.operations.size());
        for (std::size_t i = 0; i < c.operations.size(); ++i) {
            const Operation& op = client.operations()[i];
            EXPECT_EQ(op.name, c.operations[i].name);
            EXPECT_EQ(op.answer.kind, c.operations[i].kind) << op.name;
            // An operation without a record type is read as the empty name, which keeps the null
            // type from being dereferenced and matches the rows for Int and Undeclared answers.
            EXPECT_EQ(op.answer.type ? op.answer.type->entityName : "", c.operations[i].type) << op.name;
        }
        // Only the row named ListingCategoryService may own a managed store; the other three must
        // have none, even though ListingCategoryService1 offers operations of the same names.
        EXPECT_EQ(client.managedStores().size(), std::string(c.gatewayName) == "ListingCategoryService" ? 1u : 0u);
    }
}

TEST_F(ServiceTest, OperationsSendTheirArgumentsUnchangedAndInOrder) {
    ListingAdService ads;
    ListingResultService results;
    ListingCategoryService1 categories;
    Cvl_ListingCategoryService managed;
    ListingCategory neverFilled;  // the sub-category a listing query is made for
    // Reads the id of a record that was never written to. It must be held as an int32, and the
    // getListingByID row expects it to be sent as 0, not left out.
    const std::int32_t unsetId = *neverFilled.readProperty(neverFilled.propertyIndex("id")).get<std::int32_t>();
    // The lambdas capture the services by reference and run only in the loop, so row i produces
    // request i. The three getAllListingCategory rows of ListingCategoryService1 pass an undefined
    // value, a null and a string, which must stay distinct on the way out. The managed
    // getListingCategory_paged called without arguments must send none, with no defaults filled
    // in.
    struct Case {
        const char* target;
        std::function<PendingCallPtr()> call;
        std::vector<Value> arguments;
    } cases[] = {
        {"ListingAdService.getAllListing", [&] { return ads.getAllListing(); }, {}},
        {"ListingService1.getListingByID", [&] { return results.getListingByID(unsetId); }, {Value(std::int32_t(0))}},
        {"ListingCategoryService1.getAllListingCategory", [&] { return categories.getAllListingCategory(Value()); },
         {Value()}},
        {"ListingCategoryService1.getAllListingCategory", [&] { return categories.getAllListingCategory(Value(Null{})); },
         {Value(Null{})}},
        {"ListingCategoryService1.getAllListingCategory", [&] { return categories.getAllListingCategory(Value("all")); },
         {Value("all")}},
        {"ListingCategoryService1.getListingCategoryByID", [&] { return categories.getListingCategoryByID(12); },
         {Value(std::int32_t(12))}},
        {"ListingCategoryService1.deleteListingCategory", [&] { return categories.deleteListingCategory(-3); },
         {Value(std::int32_t(-3))}},
        {"ListingCategoryService1.count", [&] { return categories.count(); }, {}},
        {"ListingCategoryService1.getListingCategory_paged", [&] { return categories.getListingCategory_paged(20, 10); },
         {Value(std::int32_t(20)), Value(std::int32_t(10))}},
        {"ListingCategoryService.getAllListingCategory", [&] { return managed.getAllListingCategory(); }, {}},
        {"ListingCategoryService.getListingCategoryByID", [&] { return managed.getListingCategoryByID(7); },
         {Value(std::int32_t(7))}},
        {"ListingCategoryService.deleteListingCategory", [&] { return managed.deleteListingCategory(7); },
         {Value(std::int32_t(7))}},
        {"ListingCategoryService.count", [&] { return managed.count(); }, {}},
        {"ListingCategoryService.getListingCategory_paged", [&] { return managed.getListingCategory_paged(); }, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.target);
        PendingCallPtr call = c.call();
        ASSERT_TRUE(call);
        // Each call must have sent exactly one request by the time it returns; otherwise index i
        // below would point at another row's request.
        ASSERT_EQ(transport->count(), i + 1);
        EXPECT_EQ(transport->request(i).url, settings::productionEndpoint());
        EXPECT_EQ(transport->message(i).target, c.target);
        auto sent = transport->arguments(i);
        ASSERT_EQ(sent.size(), c.arguments.size());
        // Kinds are compared first. An absent value passes on its kind alone, while a present one
        // must also be identical, so an int32 argument may not arrive as a string.
        for (std::size_t a = 0; a < sent.size(); ++a)
            EXPECT_TRUE(sent[a].kind() == c.arguments[a].kind() &&
                        (sent[a].isAbsent() || sent[a].identical(c.arguments[a])))
                << "argument " << a;
    }
}

TEST_F(ServiceTest, RecordArgumentsAreSentAsOneObject) {
    ListingCategoryService1 categories;
    Cvl_ListingCategoryService managed;
    // The same record goes through create and update on both services, giving four requests that
    // the loop checks alike.
    auto item = std::make_shared<ListingCategory>();
    item->writeProperty(item->propertyIndex("title1"), Value("Marinas"));
    categories.createListingCategory(item);
    categories.updateListingCategory(item);
    auto ref = managed.createListingCategory(item);
    EXPECT_TRUE(ref);
    EXPECT_TRUE(managed.updateListingCategory(item));
    for (std::size_t i = 0; i < transport->count(); ++i) {
        auto sent = transport->arguments(i);
        ASSERT_EQ(sent.size(), 1u);
        // The record travels as a plain object, not as a record value, and its property is found
        // by name. The test checks both that the value holds an object pointer and that this
        // pointer is not null.
        const ObjectPtr* o = sent[0].get<ObjectPtr>();
        ASSERT_TRUE(o && *o) << transport->message(i).target;
        const Value* title = (*o)->find("title1");
        ASSERT_TRUE(title);
        EXPECT_TRUE(title->identical(Value("Marinas")));
    }
}

TEST_F(ServiceTest, TwoCallsAreTwoPendingCalls) {
    ListingAdService ads;
    PendingCallPtr a = ads.getAllListing(), b = ads.getAllListing();
    EXPECT_NE(a, b);
    ASSERT_EQ(transport->count(), 2u);
    EXPECT_NE(transport->message(0).response, transport->message(1).response);
    // Only the second request is answered. The first call must stay open, which shows that a reply
    // is matched to its own request and not to the oldest one waiting.
    transport->replyResult(1, makeList());
    EXPECT_FALSE(a->answered());
    EXPECT_TRUE(b->result());
}

TEST_F(ServiceTest, AnswersArriveAsTypedRecordsOnResponderAndService) {
    ListingResultService results;
    Responder responder;
    responder.setToken(results.getListingByID(112));
    Value heardByService;
    // The listener is added after the call was made but still hears the answer, because nothing is
    // delivered before replyResult runs.
    results.addResultListener([&](const PendingCall&, const Value& v) { heardByService = v; });

    // Several values arrive in another type than the property has: 41.0 must become the integer
    // 41, the string "8" the integer 8, and the integer 45 the number 45.0. The unknown member
    // must not stop the record from being built, and phone, which is not sent, must read as null.
    transport->replyResult(0, makeList({Value(object({{"id", Value(41.0)},
                                                      {"title", Value("Harbour Bait & Tackle")},
                                                      {"hours_work", Value("8")},
                                                      {"latitude", Value(std::int32_t(45))},
                                                      {"prefix", Value("sitemgr_")},
                                                      {"not_a_property", Value("x")}}))}));

    ASSERT_EQ(items(responder.lastResult()).size(), 1u);
    const Value& rec = items(responder.lastResult())[0];
    // The cast tells a LesitingReturn from a generic record, since the reads below go by property
    // name and do not check the class.
    ASSERT_TRUE(std::dynamic_pointer_cast<LesitingReturn>(*rec.get<RecordPtr>()));
    EXPECT_TRUE(read(rec, "id").identical(Value(std::int32_t(41))));
    EXPECT_TRUE(read(rec, "title").identical(Value("Harbour Bait & Tackle")));
    EXPECT_TRUE(read(rec, "hours_work").identical(Value(std::int32_t(8))));
    EXPECT_TRUE(read(rec, "latitude").identical(Value(45.0)));
    EXPECT_TRUE(read(rec, "phone").isNull());
    EXPECT_TRUE(heardByService.identical(responder.lastResult()));
}

TEST_F(ServiceTest, AFailedCallLeavesTheResponderWithoutResult) {
    ListingAdService ads;
    Responder responder;
    PendingCallPtr call = ads.getAllListing();
    responder.setToken(call);
    bool fault = false;
    // Has to be registered before the error is scripted, because the fault is raised during
    // httpError.
    call->addFaultListener([&](const std::string&) { fault = true; });
    transport->httpError(0, 500);
    EXPECT_TRUE(fault);
    EXPECT_TRUE(responder.lastResult().isUndefined());
}

// --- the managed service ------------------------------------------------------------------

namespace {

// Tests here start with a ready service. It is built with the fixture object, after the base
// constructor and before any SetUp, so whatever it needs at construction must be in place by then.
class ManagedServiceTest : public ServiceTest {
protected:
    // Delivers categories with these ids through the managed query.
    std::vector<Value> deliver(std::vector<std::int32_t> ids) {
        // Answers the newest request, at count() - 1, so it also works after earlier calls; on a
        // fresh transport that is request 0. The reply arrives before replyResult returns, which
        // is why the result can be read at once. The returned vector is a copy, but its values
        // refer to the delivered records, so an edit made through them is seen by the store.
        PendingCallPtr call = service->getAllListingCategory();
        std::vector<Value> rows;
        for (std::int32_t id : ids)
            rows.emplace_back(object({{"id", Value(id)}, {"title1", Value("category " + std::to_string(id))}}));
        transport->replyResult(transport->count() - 1, makeList(rows));
        return items(*call->result());
    }
    // Edits through writeProperty, which the store notices as a change to revert or commit. Like
    // read, it needs a value that holds a non-null record.
    static void rename(const Value& record, const char* title) {
        ValueObject& r = **record.get<RecordPtr>();
        r.writeProperty(r.propertyIndex("title1"), Value(title));
    }

    std::unique_ptr<Cvl_ListingCategoryService> service = std::make_unique<Cvl_ListingCategoryService>();
};

}  // namespace

TEST_F(ManagedServiceTest, TheStoreIsConfiguredOnce) {
    const auto& stores = service->gatewayClient().managedStores();
    ASSERT_EQ(stores.size(), 1u);
    const ManagedStore& store = *stores[0];
    // Compares addresses: getDataManager must hand out the client's own store, and the store must
    // point back to that same client.
    EXPECT_EQ(&store, service->getDataManager("ListingCategory"));
    EXPECT_EQ(store.name(), "listingCategory" + std::string(ManagedStore::nameSuffix));
    EXPECT_EQ(store.gatewayClient(), &service->gatewayClient());
    EXPECT_EQ(store.identity(), "id");
    ASSERT_TRUE(store.itemType());
    EXPECT_EQ(store.itemType()->entityName, "ListingCategory");

    // Joins the property names with commas in declared order, giving "id,root_id,left,...". The
    // two query operations below must carry exactly this string as their property list.
    std::string allNames;
    ListingCategory sample;
    for (const PropertyInfo& p : sample.properties()) allNames += (allNames.empty() ? "" : ",") + std::string(p.name);
    EXPECT_EQ(sample.properties().size(), 64u);
    EXPECT_TRUE(allNames.starts_with("id,root_id,left,right,lang,title1,"));
    EXPECT_TRUE(allNames.ends_with(",full_friendly_url7"));

    // Rows follow the store's order, which differs from the order of the gateway operations. count
    // has no row of its own, as it serves only as the count operation of the paged query.
    struct Expected {
        const char* name;
        ManagedKind kind;
        const char* parameters;
        bool listsProperties;
        const char* countOperation;
        bool paging;
    } expected[] = {
        {"updateListingCategory", ManagedKind::Update, "item", false, "", false},
        {"getAllListingCategory", ManagedKind::Query, "", true, "", false},
        {"getListingCategoryByID", ManagedKind::Get, "id", false, "", false},
        {"getListingCategory_paged", ManagedKind::Query, "startIndex,numItems", true, "count", true},
        {"createListingCategory", ManagedKind::Create, "item", false, "", false},
        {"deleteListingCategory", ManagedKind::Delete, "id", false, "", false},
    };
    ASSERT_EQ(store.operations().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ManagedOperation& op = store.operations()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(op.name, e.name);
        EXPECT_EQ(op.kind, e.kind);
        EXPECT_EQ(op.parameters, e.parameters);
        EXPECT_EQ(op.propertyList, e.listsProperties ? allNames : "");
        EXPECT_EQ(op.countOperation, e.countOperation);
        EXPECT_EQ(op.paging, e.paging);
        // Positional paging parameters are expected exactly where paging is, so one column of the
        // table covers both flags.
        EXPECT_EQ(op.positionalPagingParameters, e.paging);
    }
}

TEST_F(ManagedServiceTest, GetDataManagerComparesTheNameExactly) {
    EXPECT_NE(service->getDataManager("ListingCategory"), nullptr);
    // The names differ by the case of the first letter, by being empty, by a trailing space, and
    // by naming another record type. Each must give null rather than the service's only store.
    for (const char* other : {"listingCategory", "", "ListingCategory ", "LesitingReturn"})
        EXPECT_EQ(service->getDataManager(other), nullptr) << '"' << other << '"';
}

TEST_F(ManagedServiceTest, RevertChanges) {
    auto recs = deliver({1, 2});
    const char* error = "revertChanges called on array that contains non-managed items or collections";

    // False means that nothing was reverted: no changed record in the store, an empty list, or
    // records that still have their delivered values.
    EXPECT_FALSE(service->revertChanges());
    EXPECT_FALSE(service->revertChanges(std::vector<RevertItem>{}));
    EXPECT_FALSE(service->revertChanges({recs[0], recs[1]}));  // unchanged

    rename(recs[0], "a");
    rename(recs[1], "b");
    EXPECT_TRUE(service->revertChanges({recs[0], recs[1]}));
    EXPECT_TRUE(read(recs[0], "title1").identical(Value("category 1")));
    EXPECT_TRUE(read(recs[1], "title1").identical(Value("category 2")));

    // Without arguments the whole store is searched for changes, so the second record is found
    // although it is not named.
    rename(recs[1], "b");
    EXPECT_TRUE(service->revertChanges());
    EXPECT_TRUE(read(recs[1], "title1").identical(Value("category 2")));

    rename(recs[0], "a");
    rename(recs[1], "b");
    try {
        // The items are handled in order and the integer in the middle raises the error. What was
        // reverted before it stays reverted, so the call is not all or nothing.
        service->revertChanges({recs[0], Value(std::int32_t(5)), recs[1]});
        FAIL() << "no error";
    } catch (const ServiceError& e) {
        EXPECT_STREQ(e.what(), error);
    }
    EXPECT_TRUE(read(recs[0], "title1").identical(Value("category 1")));  // handled before the error
    EXPECT_TRUE(read(recs[1], "title1").identical(Value("b")));           // not reached

    // Builds on the failed call above, which left the second record renamed to "b". Wrapped in a
    // ListView, a list is accepted and the records in it are reverted.
    auto view = std::make_shared<List>();
    view->items = {recs[1]};
    EXPECT_TRUE(service->revertChanges({ListView{view}}));
    EXPECT_TRUE(read(recs[1], "title1").identical(Value("category 2")));

    EXPECT_THROW(service->revertChanges({Value(Null{})}), ServiceError);
    EXPECT_THROW(service->revertChanges({makeList()}), ServiceError);  // a plain list is no list view
}

TEST_F(ManagedServiceTest, CommitHandsItsArgumentsToTheStore) {
    auto recs = deliver({1, 2});
    // With nothing to commit there is still a pending call, and its arguments are the two
    // defaults, null and false.
    PendingCallPtr nothing = service->commit();
    ASSERT_EQ(nothing->arguments().size(), 2u);
    EXPECT_TRUE(nothing->arguments()[0].isNull());
    EXPECT_TRUE(nothing->arguments()[1].identical(Value(false)));

    rename(recs[1], "renamed");
    // One of two records was changed, so exactly one update request may follow. The count is taken
    // first because deliver has already used the transport.
    std::size_t before = transport->count();
    PendingCallPtr commit = service->commit();
    ASSERT_EQ(transport->count(), before + 1);
    EXPECT_EQ(transport->message(before).target, "ListingCategoryService.updateListingCategory");
    // A null answer still counts as a result and completes the commit. The new title then becomes
    // the accepted state, so the revert that follows finds nothing and returns false.
    transport->replyResult(before, Value(Null{}));
    EXPECT_TRUE(commit->result());
    EXPECT_FALSE(service->revertChanges());
}

TEST_F(ManagedServiceTest, ItemReferencesHoldTheRecordConcerned) {
    // The reference is returned at once, before an answer exists, and its item is set when the
    // reply comes in. Item and result must then be the same record, and the store must hold it.
    std::shared_ptr<ItemReference> ref = service->getListingCategoryByID(3);
    ASSERT_TRUE(ref);
    transport->replyResult(0, Value(object({{"id", Value(std::int32_t(3))}, {"title1", Value("Lodging")}})));
    ASSERT_TRUE(ref->item());
    EXPECT_TRUE(read(Value(ref->item()), "title1").identical(Value("Lodging")));
    EXPECT_TRUE(ref->result()->identical(Value(ref->item())));
    EXPECT_TRUE(service->getDataManager("ListingCategory")->holds(*ref->item()));
}

TEST_F(ManagedServiceTest, RecordsOutliveTheServiceAndItsStore) {
    auto recs = deliver({1});
    service.reset();  // the screen is discarded; the chosen category goes on to the next screen
    // The record must be readable and writable without the store that delivered it, so it may not
    // depend on a pointer back to that store.
    EXPECT_TRUE(read(recs[0], "title1").identical(Value("category 1")));
    rename(recs[0], "still fine");
    EXPECT_TRUE(read(recs[0], "title1").identical(Value("still fine")));
}

TEST_F(ManagedServiceTest, AReplyAfterTheServiceIsGoneIsHarmless) {
    PendingCallPtr call = service->getAllListingCategory();
    service.reset();
    // The test keeps the pending call alive while the service and its store are gone. The late
    // reply must neither crash nor fill in a result.
    transport->replyResult(0, makeList({Value(object({{"id", Value(std::int32_t(1))}}))}));
    EXPECT_FALSE(call->result());
}
