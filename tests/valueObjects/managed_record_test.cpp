/*
 * Checks how a ListingCategory shares its reads and writes with the store that manages it. A fake
 * store logs each read and write it is handed, can script the answers to reads, and can raise the
 * record's event on a write. With such a store attached, ordinary property writes leave the event
 * to the store, while without one the record raises real changes itself. The record refers to its
 * store by plain pointer, so each test keeps the store alive longer than the record or detaches it
 * first.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/ManagedRecordStore.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::EventLog;
using Names = std::vector<std::string>;

namespace {

// Records what the record asks of it; a write raises the record's event like a real store.
class FakeStore : public ManagedRecordStore {
public:
    // For a read, a is the value the record holds and b stays empty. For a write, a is the old
    // value and b the new one.
    struct Call {
        std::string name;
        Value a, b;
    };
    // With no scripted answer the record's own value goes back unchanged, so an untouched fake has
    // no effect on what a getter returns.
    Value propertyRead(ValueObject&, std::string_view name, const Value& stored) override {
        reads.push_back({std::string(name), stored, {}});
        auto it = answers.find(std::string(name));
        return it == answers.end() ? stored : it->second;
    }
    void propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                       const Value& newValue) override {
        writes.push_back({std::string(name), oldValue, newValue});
        // Raises even when old and new are equal, unlike the unmanaged store tested at the end, so
        // a test that turns this on must write a real change if it wants to count changes.
        if (raise) record.dispatch(std::string(name), oldValue, newValue);
    }
    std::vector<Call> reads, writes;
    std::map<std::string, Value> answers;
    bool raise = false;
};

// A category that a store holds from its construction on.
struct HeldCategory : ListingCategory {
    // Passing the store to the base constructor lets it see the writes made during construction,
    // which attaching it later would miss.
    explicit HeldCategory(ManagedRecordStore* store) : ListingCategory(store) {}
};

}  // namespace

// Ints start at 0 and texts at absent, which is distinct from the empty text.
TEST(ManagedRecord, StartsEmptyWithItsOwnMetadata) {
    auto c = std::make_shared<ListingCategory>();
    EXPECT_EQ(c->id(), 0);
    EXPECT_EQ(c->active_listing(), 0);
    EXPECT_EQ(c->title1(), std::nullopt);
    EXPECT_EQ(c->full_friendly_url7(), std::nullopt);
    EXPECT_EQ(c->uid(), std::nullopt);
    EXPECT_EQ(c->destination, std::nullopt);
    EXPECT_TRUE(c->referencedIds.empty());
    EXPECT_EQ(c->managingStore(), nullptr);
    ASSERT_TRUE(c->_model());
    EXPECT_EQ(c->_model()->getEntityName(), "ListingCategory");
    // Metadata belongs to one record: a second category brings its own object.
    EXPECT_NE(std::make_shared<ListingCategory>()->_model(), c->_model());
}

TEST(ManagedRecord, ConstructionHandsTheModelLinkToTheStoresWriteOnce) {
    FakeStore store;
    auto c = std::make_shared<HeldCategory>(&store);
    // Construction asks the store for no value, and its single write is the model link, going from
    // null to the new metadata.
    EXPECT_TRUE(store.reads.empty());
    ASSERT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(store.writes[0].name, "_model");
    EXPECT_TRUE(store.writes[0].a.isNull());
    ASSERT_TRUE(store.writes[0].b.is<MetadataPtr>());
    EXPECT_EQ(*store.writes[0].b.get<MetadataPtr>(), c->_model());
}

TEST(ManagedRecord, EveryWriteGoesToTheStoreWhichRaisesTheEvent) {
    FakeStore store;
    EventLog log;
    auto c = std::make_shared<HeldCategory>(&store);
    // Drops the model link written by the constructor, so that the indexes below count from the
    // first write of this test.
    store.writes.clear();
    log.listen(*c);

    c->title1("Marinas");
    c->title1(std::string("Marinas"));  // unchanged: the record raises nothing, the store is still told
    c->lang("");                       // the empty text over absent is a change
    // A write by index takes the same road through the store as the named setters.
    c->writeProperty(std::size_t(c->propertyIndex("root_id")), Value(std::int32_t(3)));

    // Four calls give four writes, the unchanged one included. The store therefore has to compare
    // old and new itself if it cares about real changes.
    ASSERT_EQ(store.writes.size(), 4u);
    EXPECT_TRUE(store.writes[0].a.isNull());
    EXPECT_TRUE(store.writes[0].b.identical(Value("Marinas")));
    EXPECT_TRUE(store.writes[1].a.identical(store.writes[1].b));
    EXPECT_TRUE(store.writes[2].b.identical(Value("")));
    EXPECT_EQ(store.writes[3].name, "root_id");
    EXPECT_TRUE(log.events.empty());  // this store raises nothing
    EXPECT_EQ(c->lang(), "");

    // From here the store raises on each write, and the one event seen shows that the record does
    // not add a second of its own.
    store.raise = true;
    c->title2("Boats");
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].source, c.get());
    EXPECT_EQ(log.events[0].property, "title2");
}

TEST(ManagedRecord, TheSameModelLinkAgainRaisesNothingButStillReachesTheStore) {
    FakeStore store;
    EventLog log;
    auto c = std::make_shared<HeldCategory>(&store);
    // Kept so that the same link can be written again and put back at the end.
    MetadataPtr own = c->_model();
    store.writes.clear();
    log.listen(*c);
    c->_model(own);
    EXPECT_TRUE(log.events.empty());
    ASSERT_EQ(store.writes.size(), 1u);
    EXPECT_EQ(store.writes[0].name, "_model");

    auto another = std::make_shared<ListingCategory>();
    c->_model(another->_model());
    // The raise flag is still off, so this event can only come from the record. The model link
    // differs here from ordinary properties, whose events are left to the store.
    EXPECT_EQ(log.names(), (Names{"_model"}));  // the record's own event, before the store's write
    EXPECT_EQ(store.writes.size(), 2u);
    // Gives the record its own metadata back before the locals go, as the other category is
    // destroyed before this one.
    c->_model(own);
}

TEST(ManagedRecord, ReadsAnswerTheStoresValueAndKeepItSilently) {
    FakeStore store;
    EventLog log;
    auto c = std::make_shared<HeldCategory>(&store);
    c->title1("Stored");
    store.writes.clear();
    log.listen(*c);

    store.answers["title1"] = Value("From store");
    EXPECT_EQ(c->title1(), "From store");
    // With the script gone the fake echoes what it is handed, so the next read shows what the
    // record itself now holds.
    store.answers.clear();
    EXPECT_EQ(c->title1(), "From store");  // kept: handed to the store as the stored value
    // Two getter calls, two reads: the earlier write of "Stored" did not ask the store for a
    // value.
    ASSERT_EQ(store.reads.size(), 2u);
    EXPECT_TRUE(store.reads[1].a.identical(Value("From store")));
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(store.writes.empty());

    store.answers["id"] = Value(std::int32_t(9));
    // Index 0 is the id. Reading by index, by name through the metadata and through the identity
    // map all give the store's 9, though no id was ever written.
    EXPECT_TRUE(c->readProperty(0).identical(Value(std::int32_t(9))));
    EXPECT_TRUE(c->_model()->getValue("id").identical(Value(std::int32_t(9))));
    EXPECT_TRUE(c->_model()->getIdentityMap()->find("id")->identical(Value(std::int32_t(9))));
}

TEST(ManagedRecord, WithoutAStoreReadsAreTheLastWriteAndRealChangesRaise) {
    EventLog log;
    auto c = std::make_shared<ListingCategory>();
    log.listen(*c);
    c->title1("Docks");
    c->title1(std::string("Docks"));
    c->id(12);
    c->_model()->setValue("featured", Value("y"));
    EXPECT_EQ(c->title1(), "Docks");
    EXPECT_EQ(c->id(), 12);
    EXPECT_EQ(c->featured(), "y");
    // The second write of "Docks" adds no event, and the write through the metadata raises on the
    // record just as a setter does.
    EXPECT_EQ(log.names(), (Names{"title1", "id", "featured"}));
    EXPECT_TRUE(log.events[0].oldValue.isNull());
}

TEST(ManagedRecord, OutlivesItsStoreOnceTheStoreLetsGo) {
    EventLog log;
    auto c = std::make_shared<ListingCategory>();
    {
        // The inner scope destroys the store while the record lives on. The record must be
        // detached before the closing brace, or its pointer would dangle at the next write.
        FakeStore store;
        c->setManagingStore(&store);
        c->title1("Held");
        // Attaching a store to a finished record hands over nothing by itself: the title is the
        // only write, whereas construction with a store also writes the model link.
        EXPECT_EQ(store.writes.size(), 1u);
        c->setManagingStore(nullptr);
    }
    log.listen(*c);
    c->title1("Free");
    EXPECT_EQ(c->title1(), "Free");
    EXPECT_EQ(log.names(), (Names{"title1"}));
}

// The uid raises a change event like the other properties, though it is not among the names the
// metadata knows.
TEST(ManagedRecord, UidIsBindable) {
    EventLog log;
    auto c = std::make_shared<ListingCategory>();
    log.listen(*c);
    c->uid("u-1");
    c->uid(std::string("u-1"));
    EXPECT_EQ(log.names(), (Names{"uid"}));
    EXPECT_EQ(c->uid(), "u-1");
}

TEST(UnmanagedRecordStore, AnswersTheStoredValueAndRaisesRealChangesOnTheRecord) {
    EventLog log;
    auto c = std::make_shared<ListingCategory>();
    log.listen(*c);
    ManagedRecordStore& none = unmanagedRecordStore();
    EXPECT_TRUE(none.propertyRead(*c, "title1", Value("x")).identical(Value("x")));
    none.propertyWrite(*c, "title1", Value(Null{}), Value("x"));
    none.propertyWrite(*c, "title1", Value("x"), Value("x"));
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].source, c.get());
    EXPECT_TRUE(log.events[0].newValue.identical(Value("x")));
}
