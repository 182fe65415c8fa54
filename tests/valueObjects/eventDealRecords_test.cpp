// The event and deal records: their tables, identities, errors and change rules.
#include <gtest/gtest.h>

#include <limits>

#include "valueObjects/CustomDatatype.h"
#include "valueObjects/Event.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::ErrorCase;
using cvl::test::EventLog;
using cvl::test::TypeCase;
using cvl::test::WriteCase;
using Names = std::vector<std::string>;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every name other than "Event" gives a CustomDatatype, so a third type must be added before the
// last return.
RecordPtr make(std::string_view type) {
    if (type == "Event") return std::make_shared<Event>();
    return std::make_shared<CustomDatatype>();
}

// The kind letters pair with the names by position, and the second literal simply continues the
// first: its "SSD" covers prefix, start_time and start_date. Kinds do not follow from names.
// discount_id is a text, location_1 to location_5 are ints while location is a text, and
// random_number is an Int in Event but a Number in CustomDatatype. The last two fields are the
// required names and whether the id identifies the record.
const TypeCase typeCases[] = {
    {"Event",
     {"legacy_id", "importID", "account_id", "discount_id", "seo_title", "friendly_url", "location_1", "location_2",
      "location_3", "location_4", "location_5", "description2", "description3", "description4", "description5",
      "description6", "description7", "seo_description1", "seo_description2", "seo_description3", "seo_description4",
      "seo_description5", "seo_description6", "seo_description7", "long_description2", "long_description3",
      "long_description4", "long_description5", "long_description6", "long_description7", "keywords1", "keywords2",
      "keywords3", "keywords4", "keywords5", "keywords6", "keywords7", "seo_keywords1", "seo_keywords2",
      "seo_keywords3", "seo_keywords4", "seo_keywords5", "seo_keywords6", "seo_keywords7", "has_start_time",
      "has_end_time", "end_time", "location", "zip5", "latitude", "longitude", "maptuning", "contact_name", "status",
      "level", "random_number", "cat_1_id", "parcat_1_level1_id", "parcat_1_level2_id", "parcat_1_level3_id",
      "parcat_1_level4_id", "cat_2_id", "parcat_2_level1_id", "parcat_2_level2_id", "parcat_2_level3_id",
      "parcat_2_level4_id", "cat_3_id", "parcat_3_level1_id", "parcat_3_level2_id", "parcat_3_level3_id",
      "parcat_3_level4_id", "cat_4_id", "parcat_4_level1_id", "parcat_4_level2_id", "parcat_4_level3_id",
      "parcat_4_level4_id", "cat_5_id", "parcat_5_level1_id", "parcat_5_level2_id", "parcat_5_level3_id",
      "parcat_5_level4_id", "fulltextsearch_keyword", "fulltextsearch_where", "recurring", "day", "dayofweek", "week",
      "month", "repeat_event", "number_views", "map_zoom", "package_id", "package_price", "backlink",
      "long_description1", "phone", "until_date", "zip_code", "description1", "renewal_date", "thumb_id", "entered",
      "type", "image_id", "url", "id", "title", "end_date", "updated", "address", "email", "prefix", "start_time",
      "start_date"},
     "IIISSSIIIIISSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSSNNSSSIIIIIIIIIIIIIIIIIIIIIIIIIIISSSISSISIIINSSSDSSDIDSISISDDSS"
     "SSD",
     {"id"},
     true},
    {"CustomDatatype",
     {"long_description1", "phone", "zip_code", "description1", "thumb_id", "entered", "deal_type", "type",
      "image_id", "url", "dealvalue", "promotion_id", "amount", "id", "end_date", "updated", "email", "address",
      "prefix", "conditions1", "name", "start_date", "random_number"},
     "SSSSIDSSISNIIIDDSSSSSDN",
     {"amount"},
     false},
};

}  // namespace

TEST(EventDealRecords, TablesListEveryPropertyInOrderWithItsKindAndInitialValue) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        RecordPtr r = make(c.type);
        // The required id / amount is declared and never enforced.
        cvl::test::expectTypeTable(c, r);
        MetadataPtr m = r->_model();
        // Reads the first required name without a check, so a type case added here must list at
        // least one.
        EXPECT_TRUE(m->getPropertyValidationFailureMessages(c.required[0])->items.empty());
        EXPECT_TRUE(m->getDependantInvalidConstraints(c.required[0])->items.empty());
        // "id" is in both tables, so these answers concern a known property: it is mapped by no
        // other, and its length is reported as 0.
        EXPECT_FALSE(m->getMappedByProperty("id"));
        EXPECT_EQ(m->getPropertyLength("id"), 0);
    }
}

// A required property does not make an identity: amount is required for deals, yet their case says
// that the id does not identify them.
TEST(EventDealRecords, EventsAreKnownByTheirIdAndDealsByNothing) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        RecordPtr r = make(c.type);
        // The helper returns an identity map it obtained from the record, kept here to compare
        // with one requested afterwards.
        ObjectPtr second = cvl::test::expectIdentityMap(c, r);
        ObjectPtr third = r->_model()->getIdentityMap();
        // Compares pointers, not contents: each request must build a new map, so a caller that
        // alters its map does not alter the one another caller gets.
        EXPECT_NE(second, third);
        if (c.identityById) {
            ASSERT_EQ(third->size(), 1u);
            // Nothing in this test writes an id, so the 9 is the value that expectIdentityMap
            // leaves in the record. If the helper wrote another number, this line would have to
            // follow.
            EXPECT_TRUE(third->find("id")->identical(Value(std::int32_t(9))));
        }
    }
}

// Several names miss by a single detail: "importId" for importID, "dealValue" for dealvalue,
// "Title" for title. Others belong to a sibling type, as title exists in Event but not in
// CustomDatatype, where the property is name. getCollectionBase fails for title and amount
// although both exist, because neither is a collection.
TEST(EventDealRecords, NamesOutsideTheTableRaiseTheEntitysMessages) {
    const ErrorCase cases[] = {
        {"Event", [](EntityMetadata& m) { m.getPropertyType("importId"); }, "importId is not a property of Event"},
        {"Event", [](EntityMetadata& m) { m.getCollectionBase("title"); },
         "title is not a collection property of entity Event"},
        {"Event", [](EntityMetadata& m) { m.getValue("Title"); }, "Title does not exist for entity Event"},
        {"Event", [](EntityMetadata& m) { m.isAvailable("description"); },
         "description does not exist for entity Event"},
        {"Event", [](EntityMetadata& m) { m.setValue("title1", Value("x")); },
         "title1 is not a modifiable property of entity Event"},
        {"Event", [](EntityMetadata& m) { m.getDependants("cat_6_id"); },
         "cat_6_id is not a data property of entity Event"},
        {"Event", [](EntityMetadata& m) { m.getDependantInvalidConstraints("seo_title1"); },
         "seo_title1 is not a data property of entity Event"},
        {"CustomDatatype", [](EntityMetadata& m) { m.getValue("title"); },
         "title does not exist for entity CustomDatatype"},
        {"CustomDatatype", [](EntityMetadata& m) { m.isAvailable("dealValue"); },
         "dealValue does not exist for entity CustomDatatype"},
        {"CustomDatatype", [](EntityMetadata& m) { m.setValue("value", Value(1.0)); },
         "value is not a modifiable property of entity CustomDatatype"},
        {"CustomDatatype", [](EntityMetadata& m) { m.getPropertyType("Name"); },
         "Name is not a property of CustomDatatype"},
        {"CustomDatatype", [](EntityMetadata& m) { m.getCollectionBase("amount"); },
         "amount is not a collection property of entity CustomDatatype"},
    };
    // The record is made anew for each case, so the setValue cases cannot leave anything behind
    // for the rest.
    for (const auto& c : cases) cvl::test::expectEntityError(c, make(c.type));
}

namespace {

// An empty fixture that gives the event and deal cases their own suite name, apart from other
// WriteCase suites.
class EventDealWrites : public ::testing::TestWithParam<WriteCase> {};

}  // namespace

// The record is built from the type named in the case, and the helper does the write and the
// comparison, so both record types share this body.
TEST_P(EventDealWrites, FollowTheKindsChangeRule) {
    const WriteCase& c = GetParam();
    cvl::test::expectWrite(c, make(c.type));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EventDealWrites,
    ::testing::Values(
        WriteCase{"event id 0 over 0", "Event", "id", {}, std::int32_t(0), false, std::int32_t(0)},
        WriteCase{"event id 5 over 0", "Event", "id", {}, std::int32_t(5), true, std::int32_t(5)},
        WriteCase{"event id 5 again", "Event", "id", {std::int32_t(5)}, std::int32_t(5), false, std::int32_t(5)},
        WriteCase{"empty title over absent", "Event", "title", {}, "", true, ""},
        WriteCase{"same title again", "Event", "title", {"Ice Fishing Derby"}, "Ice Fishing Derby", false,
                  "Ice Fishing Derby"},
        WriteCase{"random_number is an int", "Event", "random_number", {}, std::int32_t(3), true, std::int32_t(3)},
        WriteCase{"price over NaN", "Event", "package_price", {}, 10.0, true, 10.0},
        WriteCase{"NaN over a price", "Event", "package_price", {10.0}, NaN, false, 10.0},
        WriteCase{"price within epsilon", "Event", "package_price", {10.0}, 10.00005, false, 10.0},
        WriteCase{"price beyond epsilon", "Event", "package_price", {10.0}, 10.5, true, 10.5},
        WriteCase{"latitude by exactly epsilon", "Event", "latitude", {0.0}, 0.0001, false, 0.0},
        WriteCase{"latitude just beyond epsilon", "Event", "latitude", {0.0}, 0.00011, true, 0.00011},
        WriteCase{"NaN over NaN latitude", "Event", "latitude", {}, NaN, true, NaN},
        WriteCase{"deal amount 0 over 0", "CustomDatatype", "amount", {}, std::int32_t(0), false, std::int32_t(0)},
        WriteCase{"empty name over absent", "CustomDatatype", "name", {}, "", true, ""},
        WriteCase{"dealvalue within epsilon", "CustomDatatype", "dealvalue", {10.0}, 10.00005, false, 10.0},
        WriteCase{"dealvalue beyond epsilon", "CustomDatatype", "dealvalue", {10.0}, 10.5, true, 10.5},
        WriteCase{"NaN over a dealvalue", "CustomDatatype", "dealvalue", {10.5}, NaN, false, 10.5},
        WriteCase{"NaN over NaN dealvalue", "CustomDatatype", "dealvalue", {}, NaN, true, NaN},
        WriteCase{"random_number is a Number", "CustomDatatype", "random_number", {}, 0.25, true, 0.25},
        WriteCase{"absent date over absent", "CustomDatatype", "end_date", {}, Null{}, false, Null{}}),
    cvl::test::writeCaseName);

TEST(EventDealRecords, DatesChangeByObjectNotByInstant) {
    // Takes the common base class and a property name, so one routine covers both record types
    // through index access.
    auto checkDates = [](ValueObject& r, const char* property) {
        SCOPED_TRACE(property);
        const auto index = std::size_t(r.propertyIndex(property));
        auto first = std::make_shared<Date>(Date{1720137600000.0});
        // Equal in milliseconds to first but a separate object, which is the one difference the
        // test depends on.
        auto sameInstant = std::make_shared<Date>(Date{1720137600000.0});
        r.writeProperty(index, Value(first));
        // Created anew for each record and attached after the first write, so the log starts empty
        // and counts only the writes below.
        EventLog log;
        log.listen(r);
        r.writeProperty(index, Value(first));
        EXPECT_TRUE(log.events.empty());
        r.writeProperty(index, Value(sameInstant));
        ASSERT_EQ(log.events.size(), 1u);
        // The event must carry the very object that was replaced, not an equal one.
        EXPECT_EQ(*log.events[0].oldValue.get<DatePtr>(), first);
        EXPECT_EQ(*r.readProperty(index).get<DatePtr>(), sameInstant);
    };
    Event event;
    checkDates(event, "start_date");
    CustomDatatype deal;
    checkDates(deal, "end_date");
}

// Writes through the typed setters and reads through the typed getters, each of which has to pick
// the right kind for its property.
TEST(EventDealRecords, TypedAccessorsReadWhatWasWritten) {
    Event event;
    event.title(std::optional<std::string>("Harbor Lights Parade"));
    event.thumb_id(12);
    event.latitude(44.61);
    EXPECT_EQ(event.title(), "Harbor Lights Parade");
    EXPECT_EQ(event.thumb_id(), 12);
    EXPECT_DOUBLE_EQ(event.latitude(), 44.61);
    // Reads by name through the metadata and must see what the typed setter stored, so both ways
    // lead to the same value.
    EXPECT_EQ(event._model()->getValue("title").optionalText(), "Harbor Lights Parade");

    CustomDatatype deal;
    deal.deal_type(std::optional<std::string>("percentage"));
    // An int argument is converted to the Number kind, so the getter gives 20.0.
    deal.dealvalue(20);
    EXPECT_EQ(deal.deal_type(), "percentage");
    EXPECT_EQ(deal.dealvalue(), 20.0);
}
