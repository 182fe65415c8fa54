/*
 * Pins down what the metadata of the three record types answers about names, types, required
 * properties, styles and identity. A table holds the expected names, kinds and required lists, and
 * the tests walk it with a fresh record of each type. List comparisons are made in two ways: by
 * content through texts, and by pointer where it matters that a list is shared or separate.
 * Operations that test a name raise an EntityError with their own wording, while a few others
 * answer for any text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "valueObjects/AdServiseGetAll.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::EventLog;
using cvl::test::texts;
using Names = std::vector<std::string>;

namespace {

// Any name other than the first two yields a category, so a misspelt type in a table would be
// tested as a ListingCategory instead of failing here.
RecordPtr make(std::string_view type) {
    if (type == "LesitingReturn") return std::make_shared<LesitingReturn>();
    if (type == "AdServiseGetAll") return std::make_shared<AdServiseGetAll>();
    return std::make_shared<ListingCategory>();
}

// Cuts at each comma and keeps empty pieces: "a,b" gives a and b, and the empty text gives one
// empty name rather than an empty list.
Names split(const std::string& joined) {
    Names out;
    std::size_t start = 0;
    while (true) {
        auto comma = joined.find(',', start);
        // When no comma is left the length is huge, and substr clamps it to the end of the text,
        // so the last piece comes out whole before the return.
        out.push_back(joined.substr(start, comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

// Numbered from 1: "title" gives title1 up to title7.
Names sevenOf(const std::string& base) {
    Names out;
    for (int i = 1; i <= 7; ++i) out.push_back(base + std::to_string(i));
    return out;
}

// Builds the names in declared order, which the tests compare position by position. The total is 5
// + 7 + 2 + 42 + 1 + 7 = 64 and must match the length of the kinds text of the category's row.
Names categoryNames() {
    Names n = {"id", "root_id", "left", "right", "lang"};
    auto add = [&](const Names& more) { n.insert(n.end(), more.begin(), more.end()); };
    add(sevenOf("title"));
    add({"category_id", "featured"});
    // Six families of seven names each, the 42 text properties that the category's row writes as a
    // run of S.
    for (const char* family : {"seo_description", "page_title", "friendly_url", "keywords", "seo_keywords", "content"})
        add(sevenOf(family));
    add({"active_listing"});
    add(sevenOf("full_friendly_url"));
    return n;
}

// Expected facts of one type. The letter at position i of kinds belongs to the property at
// position i, so adding a property means inserting in both at the same place.
struct TypeCase {
    const char* type;
    Names properties;
    std::string kinds;  // S String, I int, N Number, one letter per property
    Names required;
};

// In the category's row the neighbouring literals are joined first, and only then is the string of
// 42 letters appended. The second type requires all of its properties, the first only its prefix
// and the category only its id.
const TypeCase typeCases[] = {
    {"LesitingReturn",
     split("long_description1,phone,zip_code,status,description1,category_id,thumb_id,type,image_id,url,"
           "promotion_id,hours_work,id,title,level,listing_id,locations,address,prefix,longitude,latitude,location_1"),
     "SSSSSIISISIIISIIISSNNI", {"prefix"}},
    {"AdServiseGetAll",
     split("long_description1,phone,zip_code,description1,thumb_id,type,image_id,url,promotion_id,hours_work,id,"
           "title,level,locations,address,prefix,longitude,latitude,location_1"),
     "SSSSISISISISISSSNNI",
     split("long_description1,phone,zip_code,description1,thumb_id,type,image_id,url,promotion_id,hours_work,id,"
           "title,level,locations,address,prefix,longitude,latitude,location_1")},
    {"ListingCategory", categoryNames(), "IIIIS" "SSSSSSS" "IS" + std::string(42, 'S') + "I" + "SSSSSSS", {"id"}},
};

const char* kindName(char k) { return k == 'S' ? "String" : k == 'I' ? "int" : "Number"; }

}  // namespace

TEST(Metadata, ListsTypeNamesAndRequiredPropertiesOfEachType) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        RecordPtr r = make(c.type);
        MetadataPtr m = r->_model();
        EXPECT_EQ(m->getEntityName(), c.type);
        // The four lists have equal content for these types, since they have no associations,
        // derived or guarded properties.
        EXPECT_EQ(texts(m->getProperties()), c.properties);
        EXPECT_EQ(texts(m->getDataProperties()), c.properties);
        EXPECT_EQ(texts(m->getNonDerivedProperties()), c.properties);
        EXPECT_EQ(texts(m->getUnguardedProperties()), c.properties);
        EXPECT_EQ(texts(m->getRequiredProperties()), c.required);
        // Both sizes are asserted before the loop, which uses one index for the expected names,
        // the kinds and the record's own property table.
        ASSERT_EQ(c.kinds.size(), c.properties.size());
        ASSERT_EQ(r->properties().size(), c.properties.size());
        for (std::size_t i = 0; i < c.properties.size(); ++i) {
            EXPECT_EQ(m->getPropertyType(c.properties[i]), kindName(c.kinds[i])) << c.properties[i];
            EXPECT_EQ(r->properties()[i].name, c.properties[i]);
            // The index is the position in the declared order, so reordering the properties of a
            // type also moves the indexes used by readProperty and writeProperty.
            EXPECT_EQ(r->propertyIndex(c.properties[i]), int(i));
            EXPECT_TRUE(m->isAvailable(c.properties[i]));
        }
        for (const auto& empty : {m->getAssociationProperties(), m->getGuardedProperties(),
                                  m->getCollectionProperties(), m->getDependedOnServices(), m->getSourceProperties()})
            EXPECT_TRUE(empty->items.empty());
        EXPECT_EQ(m->getAvailableProperties().size(), c.properties.size());
    }
}

TEST(Metadata, ClassListsAreTheVerySameObjectsForEveryRecord) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        RecordPtr a = make(c.type), b = make(c.type);
        MetadataPtr ma = a->_model(), mb = b->_model();
        // The metadata objects differ while the lists below are the same pointers, so a change
        // made to such a list would be seen by all records of the type.
        EXPECT_NE(ma, mb);
        EXPECT_EQ(ma->getProperties(), mb->getProperties());
        EXPECT_EQ(ma->getRequiredProperties(), mb->getRequiredProperties());
        EXPECT_EQ(ma->getDependants("id"), mb->getDependants("id"));
        EXPECT_TRUE(ma->getDependants("id")->items.empty());
        // Dependants are kept per property: both lists may be empty, yet the id and the last
        // property of the type do not share one.
        EXPECT_NE(ma->getDependants("id"), ma->getDependants(c.properties.back()));
        // Four lists of equal content, each a list of its own.
        EXPECT_NE(ma->getProperties(), ma->getDataProperties());
        EXPECT_NE(ma->getDataProperties(), ma->getNonDerivedProperties());
        EXPECT_NE(ma->getNonDerivedProperties(), ma->getUnguardedProperties());
        EXPECT_NE(ma->getAssociationProperties(), ma->getGuardedProperties());
        // Source properties are the shared empty list that failure messages also hand out.
        EXPECT_EQ(ma->getSourceProperties(), mb->getPropertyValidationFailureMessages("no such name"));
    }
}

TEST(Metadata, NamesOutsideTheTypeRaiseTheOperationsMessage) {
    // The operation is only a label for the trace, while the call does the work and the message
    // must match to the letter.
    struct Case {
        const char* type;
        const char* operation;
        std::function<void(EntityMetadata&)> call;
        std::string message;
    };
    // A missing name, as opposed to an empty one. It appears in the message as "null", while the
    // empty text leaves the message starting with a blank.
    const std::optional<std::string_view> absent;
    // Names are matched with case, so "Prefix" and "ID" are unknown although prefix and id exist.
    // The uid and the model link are members of a category but not metadata names, so neither can
    // be reached this way. A name must also belong to the type asked: listing_id is known to
    // LesitingReturn and not to AdServiseGetAll.
    const Case cases[] = {
        {"AdServiseGetAll", "getPropertyType", [](EntityMetadata& m) { m.getPropertyType("Prefix"); },
         "Prefix is not a property of AdServiseGetAll"},
        {"AdServiseGetAll", "getPropertyType", [](EntityMetadata& m) { m.getPropertyType("listing_id"); },
         "listing_id is not a property of AdServiseGetAll"},
        {"AdServiseGetAll", "getValue", [](EntityMetadata& m) { m.getValue("status"); },
         "status does not exist for entity AdServiseGetAll"},
        {"AdServiseGetAll", "setValue", [](EntityMetadata& m) { m.setValue("Title", Value("x")); },
         "Title is not a modifiable property of entity AdServiseGetAll"},
        {"AdServiseGetAll", "getCollectionBase", [](EntityMetadata& m) { m.getCollectionBase("id"); },
         "id is not a collection property of entity AdServiseGetAll"},
        {"AdServiseGetAll", "getDependants", [absent](EntityMetadata& m) { m.getDependants(absent); },
         "null is not a data property of entity AdServiseGetAll"},
        {"LesitingReturn", "isAvailable", [](EntityMetadata& m) { m.isAvailable("Prefix"); },
         "Prefix does not exist for entity LesitingReturn"},
        {"LesitingReturn", "getDependantInvalidConstraints",
         [](EntityMetadata& m) { m.getDependantInvalidConstraints("nope"); },
         "nope is not a data property of entity LesitingReturn"},
        {"LesitingReturn", "getCollectionBase", [](EntityMetadata& m) { m.getCollectionBase("prefix"); },
         "prefix is not a collection property of entity LesitingReturn"},
        {"LesitingReturn", "getValue", [absent](EntityMetadata& m) { m.getValue(absent); },
         "null does not exist for entity LesitingReturn"},
        {"ListingCategory", "getValue", [](EntityMetadata& m) { m.getValue("uid"); },
         "uid does not exist for entity ListingCategory"},
        {"ListingCategory", "getValue", [](EntityMetadata& m) { m.getValue("Title1"); },
         "Title1 does not exist for entity ListingCategory"},
        {"ListingCategory", "setValue", [](EntityMetadata& m) { m.setValue("uid", Value("u")); },
         "uid is not a modifiable property of entity ListingCategory"},
        {"ListingCategory", "setValue", [](EntityMetadata& m) { m.setValue("_model", Value()); },
         "_model is not a modifiable property of entity ListingCategory"},
        {"ListingCategory", "getPropertyType", [](EntityMetadata& m) { m.getPropertyType(""); },
         " is not a property of ListingCategory"},
        {"ListingCategory", "getDependants", [](EntityMetadata& m) { m.getDependants("ID"); },
         "ID is not a data property of entity ListingCategory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.operation);
        EventLog log;
        RecordPtr r = make(c.type);
        // Both the record and its metadata are watched, as a write that went through before the
        // error could raise on either.
        log.listen(*r);
        log.listen(*r->_model());
        try {
            c.call(*r->_model());
            // Reached only if the call returns, since the expected path leaves through the
            // exception.
            ADD_FAILURE() << "no error";
        } catch (const EntityError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_TRUE(log.events.empty());  // nothing changed before the error
    }
}

TEST(Metadata, NamesThatAreNeverTestedAnswerForAnyText) {
    for (const auto& c : typeCases) {
        RecordPtr r = make(c.type);
        MetadataPtr m = r->_model();
        // A property that two of the types have, an unknown name and the empty text get the same
        // answers, so these three operations cannot be used to test whether a property exists.
        for (const char* name : {"prefix", "no such name", ""}) {
            EXPECT_EQ(m->getMappedByProperty(name), std::nullopt);
            EXPECT_EQ(m->getPropertyLength(name), 0);
            EXPECT_EQ(m->getStyle(name), nullptr);
        }
    }
}

TEST(Metadata, EveryPropertysStyleIsTheTypesOneSharedObject) {
    auto ad = std::make_shared<AdServiseGetAll>();
    auto ad2 = std::make_shared<AdServiseGetAll>();
    auto listing = std::make_shared<LesitingReturn>();
    // The style differs by type but not by property or record, so a change to it would reach every
    // property of the type.
    ObjectPtr style = ad->_model()->style("prefix");
    ASSERT_TRUE(style);
    EXPECT_EQ(ad->_model()->style("id"), style);
    EXPECT_EQ(ad2->_model()->style("longitude"), style);
    EXPECT_NE(listing->_model()->style("prefix"), style);
    // The lookup by text answers null even for a property whose style object exists, so the two
    // calls are not interchangeable.
    EXPECT_EQ(ad->_model()->getStyle("prefix"), nullptr);
}

TEST(Metadata, IdentityMapIsNewOnEveryCallAndOnlyCategoriesHaveOne) {
    auto c = std::make_shared<ListingCategory>();
    MetadataPtr m = c->_model();
    // The map is a snapshot with one entry, the id, which is 0 until it is written.
    ObjectPtr first = m->getIdentityMap();
    ASSERT_EQ(first->size(), 1u);
    EXPECT_EQ(first->nameAt(0), "id");
    EXPECT_TRUE(first->valueAt(0).identical(Value(std::int32_t(0))));
    c->id(42);
    ObjectPtr second = m->getIdentityMap();
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->find("id")->identical(Value(std::int32_t(42))));
    // Writing into the returned map touches neither the record nor the earlier map, so it is no
    // way to change an id.
    second->set("id", Value(std::int32_t(7)));
    EXPECT_EQ(c->id(), 42);
    EXPECT_TRUE(first->find("id")->identical(Value(std::int32_t(0))));

    for (const char* type : {"LesitingReturn", "AdServiseGetAll"}) {
        RecordPtr r = make(type);
        // The id is set first, to show that the map is empty because of the type and not because
        // there is no id to report.
        r->writeProperty(std::size_t(r->propertyIndex("id")), Value(std::int32_t(5)));
        ObjectPtr a = r->_model()->getIdentityMap(), b = r->_model()->getIdentityMap();
        EXPECT_TRUE(a->empty()) << type;
        EXPECT_NE(a, b);
    }
}

TEST(Metadata, GetAndSetValueUseThePublicReadAndWrite) {
    EventLog log;
    auto listing = std::make_shared<LesitingReturn>();
    MetadataPtr m = listing->_model();
    // A text that was not written reads as null.
    EXPECT_TRUE(m->getValue("status").isNull());
    log.listen(*listing);
    m->setValue("prefix", Value("listing_"));
    // The repeat changes nothing, so the log below holds a single event.
    m->setValue("prefix", Value("listing_"));
    EXPECT_EQ(listing->prefix(), "listing_");
    EXPECT_EQ(log.names(), (Names{"prefix"}));
    EXPECT_TRUE(m->getValue("prefix").identical(Value("listing_")));
    // Numbers start as NaN, not as 0 or absent. NaN is unequal to itself, hence the test with
    // isnan.
    EXPECT_TRUE(std::isnan(*m->getValue("latitude").get<double>()));
}

// Creating a second record must not rebuild the class lists: the list fetched before it exists is
// still the one both records hand out.
TEST(Metadata, AnotherRecordOfTheTypeLeavesTheFirstMetadataAnsweringAsBefore) {
    auto first = std::make_shared<LesitingReturn>();
    MetadataPtr m = first->_model();
    ListPtr dependants = m->getDependants("prefix");
    auto second = std::make_shared<LesitingReturn>();
    EXPECT_EQ(m->getPropertyType("hours_work"), "int");
    EXPECT_EQ(m->getDependants("prefix"), dependants);
    EXPECT_EQ(second->_model()->getDependants("prefix"), dependants);
}

TEST(Metadata, PerPropertyMembersExistOnlyForTheTypesProperties) {
    auto listing = std::make_shared<LesitingReturn>();
    MetadataPtr m = listing->_model();
    // Unlike getStyle, this lookup is limited to the type's own names and tells upper from lower
    // case.
    EXPECT_THROW(m->style("Prefix"), EntityError);
    // Only validated properties can be invalidated. A LesitingReturn validates its prefix alone,
    // so even its existing title is refused.
    EXPECT_THROW(m->invalidateDependentOn("title"), EntityError);  // not validated on a listing
    EXPECT_NO_THROW(m->invalidateDependentOn("prefix"));
}
