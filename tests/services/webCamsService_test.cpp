/*
 * Checks the camera service from its set-up to its managed records, with a scripted transport in
 * place of the network. The fixture installs that transport as the default before it builds the
 * service and takes both away in reverse order. Each service call adds one request, which the test
 * inspects or answers by index, and answers come back as Web_Cams records held by the service's
 * store. The revert tests edit such records and check which edits are undone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "cvl_settings.h"
#include "platform/remoting/Responder.h"
#include "services/webcamsservice/WebCamsService.h"
#include "support/model/ScriptedTransport.h"
#include "valueObjects/Web_Cams.h"

using namespace cvl;
using cvl::test::ScriptedTransport;

namespace {

// Builds the plain object that stands for one row of an answer. The members keep the order in
// which they are given, and their names are matched to properties later, during conversion.
ObjectPtr object(std::vector<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>(std::string(), std::move(members));
    return o;
}

// Returns a reference into the list itself, so that list must outlive every use of the result. The
// value must hold a non-null list, as nothing is checked here.
const std::vector<Value>& items(const Value& list) { return (*list.get<ListPtr>())->items; }

// Gives null when the record is of another class, which the tests use as a type check. A value
// that holds no record at all is not allowed, because the pointer is dereferenced first.
std::shared_ptr<Web_Cams> camera(const Value& v) {
    return std::dynamic_pointer_cast<Web_Cams>(*v.get<RecordPtr>());
}

class WebCamsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The transport is made the default before the service exists, so the service finds it
        // whether it looks at construction or at the first call.
        Transport::setDefault(transport);
        service = std::make_unique<WebCamsService>();
    }
    void TearDown() override {
        // The service goes first, while the transport is still the default; clearing the default
        // afterwards keeps one test's transport from reaching the next.
        service.reset();
        Transport::setDefault(nullptr);
    }

    // Delivers cameras with these ids through the full query.
    std::vector<Value> deliver(std::vector<std::int32_t> ids) {
        // Sends the full query and answers it at once. The request just sent is the last one,
        // hence count() - 1, and the result is ready when replyResult returns. For ids 1 and 2 the
        // titles are "cam 1" and "cam 2".
        PendingCallPtr call = service->getAllWeb_Cams();
        std::vector<Value> rows;
        for (std::int32_t id : ids)
            rows.emplace_back(object({{"id", Value(id)}, {"Title", Value("cam " + std::to_string(id))}}));
        transport->replyResult(transport->count() - 1, makeList(rows));
        return items(*call->result());
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    std::unique_ptr<WebCamsService> service;
};

}  // namespace

TEST_F(WebCamsServiceTest, IsConfiguredForTheProductionGatewayWithOneStore) {
    const GatewayClient& client = service->gatewayClient();
    EXPECT_EQ(client.destination(), "WebCamsService");
    EXPECT_EQ(client.source(), "WebCamsService");
    EXPECT_EQ(client.endpoint(), settings::productionEndpoint());

    // The gateway operations are compared by position, so reordering them in the service fails
    // here even if none is missing.
    const char* names[] = {"getAllWeb_Cams", "getWeb_CamsByID", "createWeb_Cams", "updateWeb_Cams",
                           "deleteWeb_Cams", "count", "getWeb_Cams_paged"};
    ASSERT_EQ(client.operations().size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(client.operations()[i].name, names[i]);

    ASSERT_EQ(client.managedStores().size(), 1u);
    const ManagedStore& store = *client.managedStores()[0];
    EXPECT_EQ(&store, service->getDataManager("Web_Cams"));
    EXPECT_EQ(store.name(), "web_Cams" + std::string(ManagedStore::nameSuffix));
    EXPECT_EQ(store.gatewayClient(), &client);
    EXPECT_EQ(store.identity(), "id");
    ASSERT_TRUE(store.itemType());
    EXPECT_EQ(store.itemType()->entityName, "Web_Cams");

    // Names are listed in the order the record declares them, with the capital in Title, and both
    // query operations must carry this exact text.
    const char* allNames = "id,thumb_url,big_url,Title,sub_title";
    // The store keeps its own order, unlike the names above, and has six entries for seven gateway
    // operations: count appears only as the helper of the paged query.
    struct Expected {
        const char* name;
        ManagedKind kind;
        const char* parameters;
        const char* propertyList;
        const char* countOperation;
        bool paging;
    } expected[] = {
        {"getWeb_CamsByID", ManagedKind::Get, "id", "", "", false},
        {"getWeb_Cams_paged", ManagedKind::Query, "startIndex,numItems", allNames, "count", true},
        {"getAllWeb_Cams", ManagedKind::Query, "", allNames, "", false},
        {"deleteWeb_Cams", ManagedKind::Delete, "id", "", "", false},
        {"updateWeb_Cams", ManagedKind::Update, "item", "", "", false},
        {"createWeb_Cams", ManagedKind::Create, "item", "", "", false},
    };
    ASSERT_EQ(store.operations().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const ManagedOperation& op = store.operations()[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(op.name, e.name);
        EXPECT_EQ(op.kind, e.kind);
        EXPECT_EQ(op.parameters, e.parameters);
        EXPECT_EQ(op.propertyList, e.propertyList);
        EXPECT_EQ(op.countOperation, e.countOperation);
        EXPECT_EQ(op.paging, e.paging);
        EXPECT_EQ(op.positionalPagingParameters, e.paging);
    }
}

TEST_F(WebCamsServiceTest, OperationsSendTheirArgumentsByPosition) {
    // The rows run in order against one service, so row i is request i. Calling getWeb_Cams_paged
    // without arguments must send an empty argument list.
    struct Case {
        const char* target;
        std::function<PendingCallPtr()> call;
        std::vector<Value> arguments;
    } cases[] = {
        {"WebCamsService.getAllWeb_Cams", [&] { return service->getAllWeb_Cams(); }, {}},
        {"WebCamsService.getWeb_CamsByID", [&] { return service->getWeb_CamsByID(7); }, {Value(std::int32_t(7))}},
        {"WebCamsService.deleteWeb_Cams", [&] { return service->deleteWeb_Cams(7); }, {Value(std::int32_t(7))}},
        {"WebCamsService.count", [&] { return service->count(); }, {}},
        {"WebCamsService.getWeb_Cams_paged", [&] { return service->getWeb_Cams_paged(); }, {}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.target);
        // The call is made inside the assertion and just once, so the request count rises by one
        // per row.
        ASSERT_TRUE(c.call());
        ASSERT_EQ(transport->count(), i + 1);
        EXPECT_EQ(transport->request(i).url, settings::productionEndpoint());
        EXPECT_EQ(transport->message(i).target, c.target);
        auto sent = transport->arguments(i);
        ASSERT_EQ(sent.size(), c.arguments.size());
        for (std::size_t a = 0; a < sent.size(); ++a) EXPECT_TRUE(sent[a].identical(c.arguments[a]));
    }
}

TEST_F(WebCamsServiceTest, TheCameraListArrivesAsCamerasInOrder) {
    Responder responder;
    responder.setToken(service->getAllWeb_Cams());
    // Property names are matched with their case: Title takes "Marina", and the later "title" must
    // not overwrite it. The id sent as 2.0 must arrive as the integer 2. The second camera has
    // only an id.
    transport->replyResult(0, makeList({Value(object({{"id", Value(2.0)},
                                                      {"thumb_url", Value("http://h/t.jpg")},
                                                      {"big_url", Value("http://h/b.jpg")},
                                                      {"Title", Value("Marina")},
                                                      {"title", Value("ignored: wrong case")},
                                                      {"sub_title", Value("South dock")}})),
                                        Value(object({{"id", Value(std::int32_t(1))}}))}));
    // Refers to the list held by the responder's result, so no further answer may replace that
    // result while cams is in use.
    const auto& cams = items(responder.lastResult());
    ASSERT_EQ(cams.size(), 2u);
    auto first = camera(cams[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->id(), 2);
    EXPECT_EQ(first->thumb_url(), "http://h/t.jpg");
    EXPECT_EQ(first->big_url(), "http://h/b.jpg");
    EXPECT_EQ(first->Title(), "Marina");
    EXPECT_EQ(first->sub_title(), "South dock");
    ASSERT_TRUE(camera(cams[1]));
    EXPECT_EQ(camera(cams[1])->id(), 1);
    // A property that was not sent reads as nullopt, which is distinct from an empty title.
    EXPECT_EQ(camera(cams[1])->Title(), std::nullopt);
}

TEST_F(WebCamsServiceTest, GetDataManagerComparesTheNameExactly) {
    EXPECT_NE(service->getDataManager("Web_Cams"), nullptr);
    // The list includes the store name's own stem, web_Cams: lookup goes by record type, not by
    // the name of the store.
    for (const char* other : {"web_Cams", "ListingCategory", "", "Web_Cams "})
        EXPECT_EQ(service->getDataManager(other), nullptr) << '"' << other << '"';
}

TEST_F(WebCamsServiceTest, RevertChanges) {
    auto cams = deliver({1, 2});
    // Freshly delivered cameras count as unchanged, so neither form has anything to revert and
    // both return false.
    EXPECT_FALSE(service->revertChanges());
    EXPECT_FALSE(service->revertChanges(std::vector<RevertItem>{}));

    // Title with an argument is the setter, and the store must notice edits made through it just
    // as it does those made by property index.
    camera(cams[0])->Title("a");
    camera(cams[1])->Title("b");
    EXPECT_TRUE(service->revertChanges({cams[0], cams[1]}));
    EXPECT_EQ(camera(cams[0])->Title(), "cam 1");
    EXPECT_EQ(camera(cams[1])->Title(), "cam 2");

    camera(cams[1])->Title("b");
    // Only the second camera is changed here, and the form without arguments must find it by
    // itself.
    EXPECT_TRUE(service->revertChanges());
    EXPECT_EQ(camera(cams[1])->Title(), "cam 2");

    // A plain object first: the error comes at once and nothing is reverted.
    camera(cams[0])->Title("a");
    try {
        // The object has the same id as the first camera, yet an equal id does not make it a
        // managed item, so it is refused.
        service->revertChanges({Value(object({{"id", Value(std::int32_t(1))}})), cams[0]});
        FAIL() << "no error";
    } catch (const ServiceError& e) {
        EXPECT_STREQ(e.what(), "revertChanges called on array that contains non-managed items or collections");
    }
    EXPECT_EQ(camera(cams[0])->Title(), "a");
}
