/*
 * Checks how a ManagedStore keeps the records that a GatewayClient delivers, so that edits can be
 * reverted or committed. A reply is converted into records, the store takes hold of them with
 * their delivered values, and later property writes are compared with those values. A revert
 * writes them back; a commit sends the changed records through the client's update operation and
 * is answered once the updates are. The fixture gives client and store operations of the same
 * names, and each test starts with an empty transport whose request indexes begin at 0.
 */
#include <gtest/gtest.h>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/GatewayClient.h"
#include "platform/remoting/ManagedStore.h"
#include "platform/remoting/TestRecord.h"
#include "support/model/ScriptedTransport.h"

using namespace cvl;
using cvl::test::ScriptedTransport;
using cvl::test::TestRecord;

namespace {

// Positions of the properties in TestRecord, matching the members "id" and "name" that row sends.
constexpr int kId = 0, kName = 1;

ObjectPtr row(std::int32_t id, const char* name) {
    auto o = std::make_shared<Object>();
    o->add("id", Value(id));
    o->add("name", Value(name));
    return o;
}

ManagedOperation managed(std::string name, ManagedKind kind, std::string parameters = "", std::string properties = "") {
    ManagedOperation op;
    op.name = std::move(name);
    op.kind = kind;
    op.parameters = std::move(parameters);
    op.propertyList = std::move(properties);
    return op;
}

class ManagedStoreTest : public ::testing::Test {
protected:
    // The operation names must agree between client and store. The identity property "id" is where
    // the store puts the number that create answers, and what it matches the argument of remove
    // against.
    ManagedStoreTest() {
        client.setSource("Svc");
        client.setOperations({{"update", Answer::undeclared()},
                              {"getAll", Answer::listOf(TestRecord::recordType())},
                              {"getOne", Answer::one(TestRecord::recordType())},
                              {"create", Answer::int32()},
                              {"remove", Answer::undeclared()}});
        client.setAnswerConversion(&convertAnswer);
        store->setName(ManagedStore::nameFor("TestRecord"));
        store->setGatewayClient(&client);
        store->setIdentity("id");
        store->setItemType(TestRecord::recordType());
        store->addOperation(managed("update", ManagedKind::Update, "item"));
        store->addOperation(managed("getAll", ManagedKind::Query, "", "id,name,price,when,extra"));
        store->addOperation(managed("getOne", ManagedKind::Get, "id"));
        store->addOperation(managed("create", ManagedKind::Create, "item"));
        store->addOperation(managed("remove", ManagedKind::Delete, "id"));
        // The client gets a plain pointer and the fixture keeps ownership, so a test that destroys
        // the store must also clear this list.
        client.setManagedStores({store.get()});
    }

    // Fetches two records through the query and answers it.
    std::vector<std::shared_ptr<TestRecord>> deliverTwo() {
        // Answers the request just sent, at count() - 1, so it works whatever was sent before. The
        // list is read without a check, so the reply must convert successfully.
        PendingCallPtr call = client.send("getAll", {});
        transport->replyResult(transport->count() - 1, makeList({Value(row(1, "one")), Value(row(2, "two"))}));
        std::vector<std::shared_ptr<TestRecord>> out;
        for (const Value& v : (*call->result()->get<ListPtr>())->items) out.push_back(test::asTestRecord(v));
        return out;
    }

    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    // Declared after transport, which it is built from, and before store, which points to it:
    // members are destroyed in reverse, so the store goes first.
    GatewayClient client{transport};
    std::unique_ptr<ManagedStore> store = std::make_unique<ManagedStore>();
};

}  // namespace

// Only the first letter is lowered: "ListingCategory" becomes "listingCategoryManager", its inner
// capital kept.
TEST_F(ManagedStoreTest, NameIsTheEntityInLowerCamelCaseWithTheSuffix) {
    EXPECT_EQ(store->name(), "testRecordManager");
    EXPECT_EQ(ManagedStore::nameFor("ListingCategory"), "listingCategoryManager");
}

TEST_F(ManagedStoreTest, QueriedRecordsAreHeldAndChangesRevert) {
    auto recs = deliverTwo();
    ASSERT_EQ(recs.size(), 2u);
    EXPECT_TRUE(store->holds(*recs[0]));
    EXPECT_EQ(recs[0]->managingStore(), store.get());
    EXPECT_FALSE(store->revertChanges());  // nothing changed since delivery

    std::vector<std::string> events;
    // Reads the new value as text without a check, so this listener suits only writes to text
    // properties such as name.
    recs[0]->addListener([&](const PropertyChangeEvent& e) { events.push_back(e.property + "=" + *e.newValue.text()); });
    recs[0]->writeProperty(kName, Value("changed"));
    // The second write must not replace the remembered value: the revert below goes back to the
    // delivered "one", not to "changed".
    recs[0]->writeProperty(kName, Value("again"));
    EXPECT_EQ(events, (std::vector<std::string>{"name=changed", "name=again"}));

    EXPECT_FALSE(store->revertChanges(*recs[1]));
    EXPECT_TRUE(store->revertChanges(*recs[0]));
    EXPECT_TRUE(recs[0]->readProperty(kName).identical(Value("one")));  // the delivered value
    EXPECT_EQ(events.back(), "name=one");                               // the revert is announced
    // The revert's own write does not count as a change, so a second revert finds nothing to do.
    EXPECT_FALSE(store->revertChanges(*recs[0]));
}

// Pending means different from the delivered value, not written to: "one" to "x" and back to "one"
// leaves nothing to revert.
TEST_F(ManagedStoreTest, WritingTheDeliveredValueBackLeavesNothingPending) {
    auto recs = deliverTwo();
    recs[0]->writeProperty(kName, Value("x"));
    recs[0]->writeProperty(kName, Value("one"));
    EXPECT_FALSE(store->revertChanges());
}

TEST_F(ManagedStoreTest, RevertAllAndListViews) {
    auto recs = deliverTwo();
    recs[0]->writeProperty(kName, Value("a"));
    // Changes the identity itself, from 2 to 99; the store must still recognise the record to
    // revert it.
    recs[1]->writeProperty(kId, Value(std::int32_t(99)));
    auto view = std::make_shared<List>();
    view->items = {Value(recs[1]), Value(std::int32_t(3))};  // non-records in a view are passed over
    // Only the view's record is reverted. The change to recs[0] stays pending until the revert of
    // everything further down.
    EXPECT_TRUE(store->revertChanges(ListView{view}));
    EXPECT_TRUE(recs[1]->readProperty(kId).identical(Value(std::int32_t(2))));
    EXPECT_FALSE(store->revertChanges(ListView{view}));
    EXPECT_TRUE(store->revertChanges());
    EXPECT_TRUE(recs[0]->readProperty(kName).identical(Value("one")));
    EXPECT_FALSE(store->revertChanges());
}

// With 24 records, a walk in hash or address order would hardly match the delivery order by
// chance.
TEST_F(ManagedStoreTest, RevertAllAnnouncesTheRecordsInDeliveryOrder) {
    std::vector<Value> rows;
    for (std::int32_t id = 1; id <= 24; ++id) rows.emplace_back(row(id, "delivered"));
    PendingCallPtr call = client.send("getAll", {});
    transport->replyResult(0, makeList(rows));
    std::vector<std::int32_t> delivered, reverted;
    for (const Value& v : (*call->result()->get<ListPtr>())->items) {
        auto r = test::asTestRecord(v);
        const std::int32_t id = *r->readProperty(kId).get<std::int32_t>();
        delivered.push_back(id);
        r->writeProperty(kName, Value("changed"));
        // Added after the write, so the listener hears the revert alone and each id is noted once.
        r->addListener([&reverted, id](const PropertyChangeEvent&) { reverted.push_back(id); });
    }
    EXPECT_TRUE(store->revertChanges());
    EXPECT_EQ(reverted, delivered);
}

TEST_F(ManagedStoreTest, RecordsNoStoreHoldsAreNotTracked) {
    TestRecord loose;
    loose.writeProperty(kName, Value("x"));
    EXPECT_FALSE(store->revertChanges(loose));
    int events = 0;
    loose.addListener([&](const PropertyChangeEvent&) { ++events; });
    // Told directly of a write to a record it does not hold, the store still announces it to the
    // record's listeners but remembers nothing to revert.
    store->propertyWrite(loose, "name", Value("x"), Value("y"));
    EXPECT_EQ(events, 1);
    EXPECT_FALSE(store->revertChanges());
}

TEST_F(ManagedStoreTest, CommitSendsAnUpdatePerChangedRecord) {
    auto recs = deliverTwo();
    // The count so far is also the index of the next request, which is the update.
    std::size_t before = transport->count();
    recs[1]->writeProperty(kName, Value("renamed"));

    // Called without arguments, commit covers every changed record; the call it returns shows the
    // defaults as null for the list and false for the flag.
    PendingCallPtr commit = store->commit();
    EXPECT_EQ(commit->arguments().size(), 2u);
    EXPECT_TRUE(commit->arguments()[0].isNull());
    EXPECT_TRUE(commit->arguments()[1].identical(Value(false)));
    ASSERT_EQ(transport->count(), before + 1);
    EXPECT_EQ(transport->message(before).target, "Svc.update");
    EXPECT_FALSE(commit->answered());

    // The update answers null, yet the commit succeeds with a list of one item, for the one record
    // sent. From then on "renamed" is the value to which a revert would return.
    transport->replyResult(before, Value(Null{}));
    ASSERT_TRUE(commit->result());
    EXPECT_EQ((*commit->result()->get<ListPtr>())->items.size(), 1u);
    EXPECT_FALSE(store->revertChanges());  // the changes went to the gateway
    EXPECT_TRUE(recs[1]->readProperty(kName).identical(Value("renamed")));
}

// A list limits the commit to its records, so the change to recs[1] is not sent. With nothing to
// send, the commit is answered at once with an empty list.
TEST_F(ManagedStoreTest, CommitOfUnchangedRecordsSendsNothing) {
    auto recs = deliverTwo();
    std::size_t before = transport->count();
    auto list = std::make_shared<List>();
    list->items = {Value(recs[0])};
    recs[1]->writeProperty(kName, Value("only this one changed"));
    PendingCallPtr commit = store->commit(list, true);
    EXPECT_EQ(transport->count(), before);
    ASSERT_TRUE(commit->result());
    EXPECT_TRUE((*commit->result()->get<ListPtr>())->items.empty());
}

// The remembered values move forward only when the update succeeds; after an HTTP 500, "x" is
// still a pending change.
TEST_F(ManagedStoreTest, FailedCommitKeepsTheChanges) {
    auto recs = deliverTwo();
    std::size_t before = transport->count();
    recs[0]->writeProperty(kName, Value("x"));
    PendingCallPtr commit = store->commit();
    transport->httpError(before, 500);
    EXPECT_TRUE(commit->fault());
    EXPECT_TRUE(store->revertChanges());
}

// Sending a get, create or update gives a call that also refers to its record; a query or a delete
// gives a plain call. The requests are numbered in sending order: getOne 0, create 1, update 2,
// getAll 3, remove 4.
TEST_F(ManagedStoreTest, GetCreateAndUpdateAnswerItemReferences) {
    PendingCallPtr get = client.send("getOne", {Value(std::int32_t(5))});
    auto getRef = std::dynamic_pointer_cast<ItemReference>(get);
    ASSERT_TRUE(getRef);
    transport->replyResult(0, Value(row(5, "five")));
    auto five = test::asTestRecord(Value(getRef->item()));
    ASSERT_TRUE(five);
    EXPECT_TRUE(store->holds(*five));

    auto fresh = std::make_shared<TestRecord>();
    auto createRef = std::dynamic_pointer_cast<ItemReference>(client.send("create", {Value(fresh)}));
    ASSERT_TRUE(createRef);
    transport->replyResult(1, Value(std::int32_t(77)));
    // The reference keeps the very record that was sent. The answer 77 is written into its id, and
    // the store holds it from then on.
    EXPECT_EQ(createRef->item(), fresh);
    EXPECT_TRUE(fresh->readProperty(kId).identical(Value(std::int32_t(77))));
    EXPECT_TRUE(store->holds(*fresh));

    EXPECT_TRUE(std::dynamic_pointer_cast<ItemReference>(client.send("update", {Value(fresh)})));
    EXPECT_FALSE(std::dynamic_pointer_cast<ItemReference>(client.send("getAll", {})));
    EXPECT_FALSE(std::dynamic_pointer_cast<ItemReference>(client.send("remove", {Value(std::int32_t(5))})));

    // Requests 2 and 3 stay unanswered. The null reply names no record, so the store goes by the
    // id sent, 5, releases that record and clears its link to the store.
    transport->replyResult(4, Value(Null{}));  // the delete went through
    EXPECT_FALSE(store->holds(*five));
    EXPECT_EQ(five->managingStore(), nullptr);
}

TEST_F(ManagedStoreTest, RecordsOutliveTheirStore) {
    auto recs = deliverTwo();
    // The test still shares ownership of the records, so they survive. The store's end must clear
    // their pointer to it, or the write below would reach a destroyed store.
    store.reset();
    client.setManagedStores({});
    EXPECT_EQ(recs[0]->managingStore(), nullptr);
    recs[0]->writeProperty(kName, Value("still fine"));
    EXPECT_TRUE(recs[0]->readProperty(kName).identical(Value("still fine")));
}
