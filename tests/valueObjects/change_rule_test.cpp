/*
 * Checks when writing a property of a value record stores the value and raises a change event. A
 * small Probe type with one property of each kind is driven by a table of cases: each writes a
 * starting value, attaches an EventLog, writes again, then compares the stored value and the
 * logged events. The later tests run the same rules through typed accessors on real records, and
 * cover writes by index with a value of another kind, the changed-object list, the model link and
 * the record type.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "valueObjects/RecordTestSupport.h"
#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"

// A plain type with a property of every kind, declared the way every record type is.
#define CVL_PROBE_PROPERTIES(X)        \
    X(String, text, Optional, Default) \
    X(Int, count, Optional, Default)   \
    X(Number, amount, Optional, Default) \
    X(Date, when, Optional, Default)   \
    X(Object, extra, Optional, Default)

namespace cvl {
// Declared ahead because ProbeTable names this class, while its own base is a template over
// ProbeTable, so neither could be defined first without it.
class _ProbeEntityMetadata;
namespace records {
struct ProbeTable {
    static constexpr std::string_view entityName = "Probe";
    static constexpr std::string_view identity = {};
    using Metadata = _ProbeEntityMetadata;
    CVL_PROPERTY_TABLE(CVL_PROBE_PROPERTIES)
};
}  // namespace records
class Probe : public records::ValueRecord<records::ProbeTable> {
public:
    // The list that fills the table also makes the members, so a property added to the list
    // reaches both and the two stay in step.
    CVL_RECORD_MEMBERS(CVL_PROBE_PROPERTIES)
};
class _ProbeEntityMetadata final : public records::TableEntityMetadata<records::ValueRecord<records::ProbeTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};
}  // namespace cvl

using namespace cvl;
using cvl::test::EventLog;
using cvl::test::sameValue;

namespace {

// NaN is unequal to itself, so expectations that may hold it go through sameValue or std::isnan
// instead of plain equality.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const DatePtr dateA = std::make_shared<Date>(Date{1000});
const DatePtr dateB = std::make_shared<Date>(Date{1000});  // the same instant, another object
const ObjectPtr objectA = std::make_shared<Object>();

// One write and its expected outcome. When raises is false, after is the value that was already
// stored, not the one written: 1.00005 over 1.0 leaves 1.0.
struct ChangeCase {
    const char* what;
    const char* property;
    Value before;  // written before listening; undefined: the initial value
    Value written;
    bool raises;
    Value after;  // the stored value then
};

class ChangeRule : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeRule, StoresAndRaisesOnlyWhenTheValueChanged) {
    const ChangeCase& c = GetParam();
    EventLog log;
    auto probe = std::make_shared<Probe>();
    // An unknown name gives -1, which turns into a huge index here; such a write is ignored and
    // the read gives undefined, so a misspelt property fails the case instead of touching another
    // one.
    const auto index = std::size_t(probe->propertyIndex(c.property));
    if (!c.before.isUndefined()) probe->writeProperty(index, c.before);
    // Read back rather than taken from the case, because an undefined before stands for the
    // initial value of the kind, such as 0 for count.
    const Value old = probe->readProperty(index);
    // Listening starts after the first write, otherwise that write would be logged too and the
    // count of one event would be wrong.
    log.listen(*probe);

    probe->writeProperty(index, c.written);

    EXPECT_TRUE(sameValue(probe->readProperty(index), c.after));
    if (!c.raises) {
        EXPECT_TRUE(log.events.empty());
        return;
    }
    // A fatal check, since events[0] must not be read from an empty log.
    ASSERT_EQ(log.events.size(), 1u);
    const auto& e = log.events[0];
    EXPECT_EQ(e.source, probe.get());
    EXPECT_EQ(e.property, c.property);
    EXPECT_TRUE(sameValue(e.oldValue, old));
    EXPECT_TRUE(sameValue(e.newValue, c.after));
}

// For a Number the stored value decides. Over a stored NaN any write here counts, even NaN again.
// Over a stored number, a difference of 0.00005 or a new NaN is no change and 1.0 stays, while
// 1.0002 is stored. Dates compare by object, and an Object property treats int 1 and Number 1.0 as
// equal but text "1" as different.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ChangeRule,
    ::testing::Values(
        ChangeCase{"same text", "text", "a", "a", false, "a"},
        ChangeCase{"other text", "text", "a", "b", true, "b"},
        ChangeCase{"empty over absent", "text", {}, "", true, ""},
        ChangeCase{"absent over empty", "text", "", Null{}, true, Null{}},
        ChangeCase{"absent over absent", "text", {}, Null{}, false, Null{}},
        ChangeCase{"int 0 over 0", "count", {}, std::int32_t(0), false, std::int32_t(0)},
        ChangeCase{"int 7 over 0", "count", {}, std::int32_t(7), true, std::int32_t(7)},
        ChangeCase{"number over NaN", "amount", {}, 0.0, true, 0.0},
        ChangeCase{"NaN over NaN", "amount", {}, NaN, true, NaN},
        ChangeCase{"within epsilon", "amount", 1.0, 1.00005, false, 1.0},
        ChangeCase{"beyond epsilon", "amount", 1.0, 1.0002, true, 1.0002},
        ChangeCase{"NaN over number", "amount", 1.0, NaN, false, 1.0},
        ChangeCase{"same date object", "when", dateA, dateA, false, dateA},
        ChangeCase{"other date, same instant", "when", dateA, dateB, true, dateB},
        ChangeCase{"absent over date", "when", dateA, Null{}, true, Null{}},
        ChangeCase{"object: same text", "extra", "x", "x", false, "x"},
        ChangeCase{"object: int then the same number", "extra", std::int32_t(1), 1.0, false, std::int32_t(1)},
        ChangeCase{"object: int then another number", "extra", std::int32_t(1), 1.5, true, 1.5},
        ChangeCase{"object: text then number", "extra", "1", 1.0, true, 1.0},
        ChangeCase{"object: same object", "extra", objectA, objectA, false, objectA},
        ChangeCase{"object: absent over absent", "extra", {}, Null{}, false, Null{}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "object: same text" becomes
        // "object__same_text". Two descriptions that differ only in punctuation would collide, and
        // names must be unique within the suite.
        std::string name = info.param.what;
        for (auto& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

}  // namespace

// Both objects are empty, so a comparison by content would see no change; the single event shows
// that identity counts.
TEST(ChangeRuleObject, AnotherObjectOfEqualContentIsAChange) {
    EventLog log;
    auto probe = std::make_shared<Probe>();
    auto other = std::make_shared<Object>();
    probe->extra(Value(objectA));
    log.listen(*probe);
    probe->extra(Value(other));
    EXPECT_TRUE(probe->extra().identical(Value(other)));
    EXPECT_EQ(log.events.size(), 1u);
}

TEST(TypedAccessors, StartAtTheirKindsInitialValues) {
    Probe p;
    EXPECT_EQ(p.text(), std::nullopt);
    EXPECT_EQ(p.count(), 0);
    EXPECT_TRUE(std::isnan(p.amount()));
    EXPECT_EQ(p.when(), nullptr);
    EXPECT_TRUE(p.extra().isNull());

    LesitingReturn listing;
    EXPECT_TRUE(std::isnan(listing.longitude()));
    EXPECT_TRUE(std::isnan(listing.latitude()));
    AdServiseGetAll sponsored;
    // The two record types differ in where their coordinates start: NaN for the listing, 0.0 here.
    // That start decides whether a first write of NaN raises an event.
    EXPECT_EQ(sponsored.longitude(), 0.0);
    EXPECT_EQ(sponsored.latitude(), 0.0);
}

TEST(TypedAccessors, SetterFollowsTheChangeRuleAndNamesThePropertyExactly) {
    EventLog log;
    auto listing = std::make_shared<LesitingReturn>();
    log.listen(*listing);
    listing->zip_code("04011");
    listing->zip_code(std::string("04011"));
    listing->thumb_id(12);
    listing->longitude(NaN);  // NaN over NaN counts
    // Four writes give three events, as the second zip_code has equal text although it arrives as
    // another string.
    ASSERT_EQ(log.names(), (std::vector<std::string>{"zip_code", "thumb_id", "longitude"}));
    EXPECT_EQ(listing->zip_code(), "04011");
    EXPECT_EQ(listing->thumb_id(), 12);
}

TEST(TypedAccessors, SponsoredLongitudeStartsAtZeroSoSmallMovesAndNaNAreIgnored) {
    EventLog log;
    auto ad = std::make_shared<AdServiseGetAll>();
    log.listen(*ad);
    ad->longitude(0);
    // Lies within the epsilon of the stored 0.0, so it is not stored either, and the next write is
    // again compared with 0.0.
    ad->longitude(0.00005);
    ad->longitude(NaN);
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(ad->longitude(), 0.0);
    ad->longitude(34.25);
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_TRUE(sameValue(log.events[0].oldValue, 0.0));
    EXPECT_TRUE(sameValue(log.events[0].newValue, 34.25));
}

// Numbers written to an Int lose their fraction towards zero and wrap at 32 bits: 4294967297 is
// 2^32 + 1 and becomes 1. NaN becomes 0, true becomes 1 and the text "5" is parsed.
TEST(WriteByIndex, TakesValuesOfAnotherKindByFixedRulesOrDropsThem) {
    struct Case {
        const char* property;
        Value written;
        Value after;
    };
    const Case cases[] = {
        {"count", 2.9, std::int32_t(2)},
        {"count", -2.9, std::int32_t(-2)},
        {"count", 4294967297.0, std::int32_t(1)},
        {"count", NaN, std::int32_t(0)},
        {"count", true, std::int32_t(1)},
        {"count", "5", std::int32_t(5)},
        {"amount", std::int32_t(3), 3.0},
        {"text", std::int32_t(5), Null{}},  // dropped
        {"text", Value(), Null{}},
        {"when", "2020", Null{}},  // dropped
    };
    // A fresh Probe per case, so the value left by one count case cannot hide the result of the
    // next.
    for (const auto& c : cases) {
        Probe p;
        const auto i = std::size_t(p.propertyIndex(c.property));
        p.writeProperty(i, c.written);
        EXPECT_TRUE(sameValue(p.readProperty(i), c.after)) << c.property;
    }
}

TEST(WriteByIndex, IndexOutsideTheTableIsIgnored) {
    Probe p;
    p.writeProperty(99, Value("x"));
    EXPECT_TRUE(p.readProperty(99).isUndefined());
    // Names are matched with their case, so "Text" does not find text.
    EXPECT_EQ(p.propertyIndex("Text"), -1);
}

// Each call appends the record itself, so asking twice without clearing gives two entries. After a
// clear, the next call adds the one entry again.
TEST(Record, ChangedObjectsHoldTheRecordOncePerCall) {
    LesitingReturn r;
    r.getChangedObjects();
    EXPECT_EQ(r.getChangedObjects().size(), 2u);
    EXPECT_EQ(r.getChangedObjects().front(), &r);
    r.clearChangedObjects();
    EXPECT_EQ(r.getChangedObjects().size(), 1u);
}

TEST(Record, ModelLinkIsTheOwnMetadataAndRaisesOnlyWhenReplaced) {
    EventLog log;
    auto r = std::make_shared<LesitingReturn>();
    MetadataPtr own = r->_model();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getEntityName(), "LesitingReturn");
    log.listen(*r);
    // Writing back the same metadata pointer is no replacement, so nothing is raised.
    r->_model(own);
    EXPECT_TRUE(log.events.empty());
}

TEST(Record, RecordTypeMakesRecordsOfTheClass) {
    const RecordType& t = LesitingReturn::recordType();
    EXPECT_EQ(t.entityName, "LesitingReturn");
    RecordPtr r = t.create();
    ASSERT_TRUE(std::dynamic_pointer_cast<LesitingReturn>(r));
    EXPECT_EQ(r->entityName(), "LesitingReturn");
    // Compares addresses: repeated calls must hand out the same RecordType object, not an equal
    // copy.
    EXPECT_EQ(&AdServiseGetAll::recordType(), &AdServiseGetAll::recordType());
    LesitingReturn::_initRemoteClassAlias();  // registers nothing, must not fail
}
