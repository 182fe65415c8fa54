// The three classified record types: their tables, identities, errors and change rules.
#include <gtest/gtest.h>

#include <limits>

#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "valueObjects/ClassifiedCategory.h"
#include "valueObjects/CustomDatatype1.h"
#include "valueObjects/RecordTestSupport.h"

using namespace cvl;
using cvl::test::ErrorCase;
using cvl::test::EventLog;
using cvl::test::TypeCase;
using cvl::test::WriteCase;
using Names = std::vector<std::string>;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// The last return takes whatever name is left, so a new type needs its own branch above it;
// without one its cases would run against a CustomDatatype1.
RecordPtr make(std::string_view type) {
    if (type == "ClassifiedCategory") return std::make_shared<ClassifiedCategory>();
    if (type == "ClasifiedCatagoriesSecoundLevel") return std::make_shared<ClasifiedCatagoriesSecoundLevel>();
    return std::make_shared<CustomDatatype1>();
}

// Builds the 54 names in table order: 2, then 7 titles, 2 more, 6 families of 7, and the last one.
// The order matters because the kind letters in typeCases are matched to the names by position.
Names categoryNames() {
    Names n = {"id", "lang"};
    // Appends base1 to base7, so title8 is the first name past the family; the tests below use it
    // as a name that is in none of the three tables.
    auto seven = [&](const std::string& base) {
        for (int i = 1; i <= 7; ++i) n.push_back(base + std::to_string(i));
    };
    seven("title");
    n.insert(n.end(), {"category_id", "featured"});
    for (const char* family : {"seo_description", "page_title", "friendly_url", "keywords", "seo_keywords", "content"})
        seven(family);
    n.push_back("active_classified");
    return n;
}

const TypeCase typeCases[] = {
    {"ClassifiedCategory", categoryNames(), "IS" "SSSSSSS" "IS" + std::string(42, 'S') + "I", {"id"}, true},
    {"ClasifiedCatagoriesSecoundLevel", {"id", "title1", "category_id", "parcat_1_level1_id", "cat_1_id"}, "ISIOO",
     {}, false},
    {"CustomDatatype1",
     {"cat_5_id", "phone", "zip_code", "classified_price", "cat_2_id", "thumb_id", "renewal_date", "entered", "type",
      "cat_1_id", "image_id", "url", "id", "cat_3_id", "title", "updated", "email", "contactname", "address",
      "cat_4_id", "prefix", "detaildesc1"},
     "ISSNIIDDSIISIISDSISISS", {}, false},
};

}  // namespace

TEST(ClassifiedRecords, TablesListEveryPropertyInOrderWithItsKindAndInitialValue) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        RecordPtr r = make(c.type);
        // Nothing validates: an unset required id is valid too.
        cvl::test::expectTypeTable(c, r);
        MetadataPtr m = r->_model();
        EXPECT_TRUE(m->getPropertyValidationFailureMessages("id")->items.empty());
        // Asking for validation messages of an unknown name gives an empty list, whereas getValue
        // raises an error for the same name.
        EXPECT_TRUE(m->getPropertyValidationFailureMessages("title8")->items.empty());
    }
}

// The expectation comes from the last field of each type case: true for ClassifiedCategory and
// false for the other two, even though those have an id property as well.
TEST(ClassifiedRecords, OnlyTopCategoriesHaveAnIdentity) {
    for (const auto& c : typeCases) {
        SCOPED_TRACE(c.type);
        cvl::test::expectIdentityMap(c, make(c.type));
    }
}

// The wording depends on the call: reads and isAvailable say "does not exist", setValue says "not
// a modifiable property", and getPropertyType leaves out the word "entity". getCollectionBase
// refuses even known names such as id, as these properties are not collections. Names are
// case-sensitive, so "Email" fails where email exists.
TEST(ClassifiedRecords, NamesOutsideTheTableRaiseTheEntitysMessages) {
    const ErrorCase cases[] = {
        {"ClassifiedCategory", [](EntityMetadata& m) { m.getValue("title8"); },
         "title8 does not exist for entity ClassifiedCategory"},
        {"ClassifiedCategory", [](EntityMetadata& m) { m.isAvailable("title8"); },
         "title8 does not exist for entity ClassifiedCategory"},
        {"ClassifiedCategory", [](EntityMetadata& m) { m.setValue("title8", Value("x")); },
         "title8 is not a modifiable property of entity ClassifiedCategory"},
        {"ClassifiedCategory", [](EntityMetadata& m) { m.getPropertyType("active_listing"); },
         "active_listing is not a property of ClassifiedCategory"},
        {"ClassifiedCategory", [](EntityMetadata& m) { m.getDependants("title8"); },
         "title8 is not a data property of entity ClassifiedCategory"},
        {"ClassifiedCategory", [](EntityMetadata& m) { m.getCollectionBase("id"); },
         "id is not a collection property of entity ClassifiedCategory"},
        {"ClasifiedCatagoriesSecoundLevel", [](EntityMetadata& m) { m.getValue("title"); },
         "title does not exist for entity ClasifiedCatagoriesSecoundLevel"},
        {"ClasifiedCatagoriesSecoundLevel", [](EntityMetadata& m) { m.setValue("Cat_1_id", Value()); },
         "Cat_1_id is not a modifiable property of entity ClasifiedCatagoriesSecoundLevel"},
        {"ClasifiedCatagoriesSecoundLevel", [](EntityMetadata& m) { m.getPropertyType("title2"); },
         "title2 is not a property of ClasifiedCatagoriesSecoundLevel"},
        {"ClasifiedCatagoriesSecoundLevel", [](EntityMetadata& m) { m.getCollectionBase("cat_1_id"); },
         "cat_1_id is not a collection property of entity ClasifiedCatagoriesSecoundLevel"},
        {"CustomDatatype1", [](EntityMetadata& m) { m.getValue("title1"); },
         "title1 does not exist for entity CustomDatatype1"},
        {"CustomDatatype1", [](EntityMetadata& m) { m.getDependants("cat_6_id"); },
         "cat_6_id is not a data property of entity CustomDatatype1"},
        {"CustomDatatype1", [](EntityMetadata& m) { m.getPropertyType("Email"); },
         "Email is not a property of CustomDatatype1"},
        {"CustomDatatype1", [](EntityMetadata& m) { m.isAvailable("price"); },
         "price does not exist for entity CustomDatatype1"},
    };
    // Every case gets a new record, so an earlier call cannot influence the message of a later
    // one.
    for (const auto& c : cases) cvl::test::expectEntityError(c, make(c.type));
}

namespace {

// Adds nothing to the gtest base; it exists to give these parameterised cases a suite name of
// their own.
class ClassifiedWrites : public ::testing::TestWithParam<WriteCase> {};

}  // namespace

// The case names its record type, so one test body serves all three classes; a new write rule to
// check is a new row in the table below, not a new test.
TEST_P(ClassifiedWrites, FollowTheKindsChangeRule) {
    const WriteCase& c = GetParam();
    cvl::test::expectWrite(c, make(c.type));
}

// Empty braces leave the property at its initial value, which is why "id 0 over 0" raises nothing.
// Object properties compare int and Number by amount, so 7.0 over int 7 keeps the int, while the
// text "7" replaces it. Undefined is stored as absent: it changes a held true to null but is no
// change over null. Zero and empty text are real values and do replace absent. contactname is an
// Int, so 12.9 is stored as 12, and a text that is no number turns into 0, which equals the
// initial 0 and raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ClassifiedWrites,
    ::testing::Values(
        WriteCase{"id 0 over 0", "ClassifiedCategory", "id", {}, std::int32_t(0), false, std::int32_t(0)},
        WriteCase{"id 7 over 0", "ClassifiedCategory", "id", {}, std::int32_t(7), true, std::int32_t(7)},
        WriteCase{"id 7 again", "ClassifiedCategory", "id", {std::int32_t(7)}, std::int32_t(7), false, std::int32_t(7)},
        WriteCase{"same title again", "ClassifiedCategory", "title1", {"Boats"}, "Boats", false, "Boats"},
        WriteCase{"empty title over absent", "ClassifiedCategory", "title1", {}, "", true, ""},
        WriteCase{"featured is a text", "ClassifiedCategory", "featured", {}, "y", true, "y"},
        WriteCase{"object int, same int", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {std::int32_t(7)},
                  std::int32_t(7), false, std::int32_t(7)},
        WriteCase{"object int, same as Number", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {std::int32_t(7)}, 7.0,
                  false, std::int32_t(7)},
        WriteCase{"object int, then text 7", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {std::int32_t(7)}, "7",
                  true, "7"},
        WriteCase{"object NaN over NaN", "ClasifiedCatagoriesSecoundLevel", "parcat_1_level1_id", {NaN}, NaN, true,
                  NaN},
        WriteCase{"object absent over absent", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {}, Null{}, false,
                  Null{}},
        WriteCase{"object undefined over absent", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {}, Undefined{},
                  false, Null{}},
        WriteCase{"object undefined over a value", "ClasifiedCatagoriesSecoundLevel", "cat_1_id", {true},
                  Undefined{}, true, Null{}},
        WriteCase{"object true then false", "ClasifiedCatagoriesSecoundLevel", "parcat_1_level1_id", {true}, false,
                  true, false},
        WriteCase{"object 0 is not absent", "ClasifiedCatagoriesSecoundLevel", "parcat_1_level1_id", {},
                  std::int32_t(0), true, std::int32_t(0)},
        WriteCase{"object empty text is not absent", "ClasifiedCatagoriesSecoundLevel", "parcat_1_level1_id", {}, "",
                  true, ""},
        WriteCase{"price within epsilon", "CustomDatatype1", "classified_price", {10.0}, 10.00005, false, 10.0},
        WriteCase{"price beyond epsilon", "CustomDatatype1", "classified_price", {10.0}, 10.0002, true, 10.0002},
        WriteCase{"NaN over a price", "CustomDatatype1", "classified_price", {10.0}, NaN, false, 10.0},
        WriteCase{"NaN over NaN price", "CustomDatatype1", "classified_price", {}, NaN, true, NaN},
        WriteCase{"contactname from a fraction", "CustomDatatype1", "contactname", {}, 12.9, true, std::int32_t(12)},
        WriteCase{"contactname from a name", "CustomDatatype1", "contactname", {}, "Dana Whitlock", false,
                  std::int32_t(0)}),
    cvl::test::writeCaseName);

// Works on two empty objects with equal content, so only their identity can tell them apart.
TEST(ClassifiedRecords, ObjectPropertiesKeepSharedValuesByIdentity) {
    ClasifiedCatagoriesSecoundLevel r;
    auto a = std::make_shared<Object>(), b = std::make_shared<Object>();
    // Written before the log is attached, so the first event seen can only come from a later
    // write.
    r.cat_1_id(Value(a));
    EventLog log;
    log.listen(r);
    // The same pointer again, which must not count as a change.
    r.cat_1_id(Value(a));
    EXPECT_TRUE(log.events.empty());
    r.cat_1_id(Value(b));
    ASSERT_EQ(log.events.size(), 1u);
    // Compares the shared pointers themselves, which proves that the property holds b and not a
    // copy of it.
    EXPECT_EQ(*r.cat_1_id().get<ObjectPtr>(), b);
    // The typed setter holds undefined as absent, like the write by name.
    r.parcat_1_level1_id(Value(Undefined{}));
    EXPECT_TRUE(r.parcat_1_level1_id().isNull());
}
