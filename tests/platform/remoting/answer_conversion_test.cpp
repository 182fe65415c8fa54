/*
 * Checks how values from a decoded reply are turned into the kinds and record types a caller
 * declared. A table first fixes the conversion of single values; later tests build on those rules
 * for lists, single records and undeclared answers. The last one sends a reply through the codec
 * and converts it twice, once by copy and once by giving the tree up, and expects equal records.
 * Failures of shape throw AnswerConversionError, while a value of the wrong kind inside a record
 * is converted by the table's rules.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/amf/Amf.h"
#include "valueObjects/CustomDatatype1.h"
#include "platform/remoting/TestRecord.h"

using namespace cvl;
using cvl::test::asTestRecord;
using cvl::test::TestRecord;

namespace {

// Same kind and same value; NaN equals NaN; shared values by identity.
bool same(const Value& a, const Value& b) {
    // An int 3 where a double 3.0 is wanted must fail, since the kind is what the conversion is
    // there to change.
    if (a.kind() != b.kind()) return false;
    // NaN is not equal to itself under ==, so it gets its own test; b is known to be a Number by
    // now.
    if (a.is<double>() && std::isnan(*a.get<double>())) return std::isnan(*b.get<double>());
    // The kinds match at this point, so an absent a means that both are null or both undefined.
    return a.identical(b) || a.isAbsent();
}

std::string show(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Int: return "int " + std::to_string(*v.get<std::int32_t>());
    case Value::Kind::Number: return "number " + std::to_string(*v.get<double>());
    case Value::Kind::Text: return "text \"" + *v.text() + "\"";
    case Value::Kind::Null: return "null";
    default: return "kind " + std::to_string(static_cast<int>(v.kind()));
    }
}

// The empty class name makes these anonymous objects, so the record type comes from the declared
// answer and not from the value.
ObjectPtr object(std::vector<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>(std::string(), std::move(members));
    return o;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Int drops the fraction and wraps modulo 2^32: 3e9 - 4294967296 = -1294967296, and "99999999999"
// less 23 * 4294967296 leaves 1215752191. Text must be a number from end to end, so " 4" and "4x"
// give 0. Number has NaN where Int has 0, for null, undefined and unreadable text. String turns
// 3.0 into "3" but keeps null as null instead of writing the word. Date accepts no text, and
// Object lets the list and the int through unchanged.
TEST(AnswerConversion, ValuesOfAnotherKindFollowTheFixedRules) {
    // Kept in variables because a row names the same pointer as input and as expected value, and
    // same() compares such values by identity.
    auto date = std::make_shared<Date>(Date{1000});
    auto list = std::make_shared<List>();
    struct Case {
        PropertyKind kind;
        Value wire;
        Value expected;
    } cases[] = {
        {PropertyKind::Int, Value(std::int32_t(5)), Value(std::int32_t(5))},
        {PropertyKind::Int, Value(7.0), Value(std::int32_t(7))},
        {PropertyKind::Int, Value(-2147483648.0), Value(std::int32_t(-2147483647 - 1))},
        {PropertyKind::Int, Value(7.5), Value(std::int32_t(7))},
        {PropertyKind::Int, Value(3e9), Value(std::int32_t(-1294967296))},
        {PropertyKind::Int, Value(kNaN), Value(std::int32_t(0))},
        {PropertyKind::Int, Value(true), Value(std::int32_t(1))},
        {PropertyKind::Int, Value("42"), Value(std::int32_t(42))},
        {PropertyKind::Int, Value("-7"), Value(std::int32_t(-7))},
        {PropertyKind::Int, Value(" 4"), Value(std::int32_t(0))},
        {PropertyKind::Int, Value("4x"), Value(std::int32_t(0))},
        {PropertyKind::Int, Value("99999999999"), Value(std::int32_t(1215752191))},
        {PropertyKind::Int, Value(""), Value(std::int32_t(0))},
        {PropertyKind::Int, Value(Null{}), Value(std::int32_t(0))},
        {PropertyKind::Int, Value(), Value(std::int32_t(0))},
        {PropertyKind::Number, Value(2.5), Value(2.5)},
        {PropertyKind::Number, Value(std::int32_t(3)), Value(3.0)},
        {PropertyKind::Number, Value("-1e3"), Value(-1000.0)},
        {PropertyKind::Number, Value("2.5 "), Value(kNaN)},
        {PropertyKind::Number, Value(false), Value(0.0)},
        {PropertyKind::Number, Value(Null{}), Value(kNaN)},
        {PropertyKind::Number, Value(), Value(kNaN)},
        {PropertyKind::String, Value("a"), Value("a")},
        {PropertyKind::String, Value(""), Value("")},
        {PropertyKind::String, Value(std::int32_t(-42)), Value("-42")},
        {PropertyKind::String, Value(3.0), Value("3")},
        {PropertyKind::String, Value(0.1), Value("0.1")},
        {PropertyKind::String, Value(-2.5), Value("-2.5")},
        {PropertyKind::String, Value(1e20), Value("100000000000000000000")},
        {PropertyKind::String, Value(kNaN), Value("NaN")},
        {PropertyKind::String, Value(true), Value("true")},
        {PropertyKind::String, Value(Null{}), Value(Null{})},
        {PropertyKind::String, Value(), Value(Null{})},
        {PropertyKind::String, Value(list), Value(Null{})},
        {PropertyKind::Date, Value(date), Value(date)},
        {PropertyKind::Date, Value("2020-01-01"), Value(Null{})},
        {PropertyKind::Date, Value(), Value(Null{})},
        {PropertyKind::Object, Value(list), Value(list)},
        {PropertyKind::Object, Value(std::int32_t(3)), Value(std::int32_t(3))},
    };
    // The message gives the kind, the input and both results, since the rows have no names.
    for (const auto& c : cases) {
        Value got = convertToKind(c.kind, c.wire);
        EXPECT_TRUE(same(got, c.expected))
            << "kind " << static_cast<int>(c.kind) << " from " << show(c.wire) << ": got " << show(got)
            << ", want " << show(c.expected);
    }
}

TEST(AnswerConversion, EmptyListGivesEmptyListOfRecords) {
    Value out = convertAnswer(Answer::listOf(TestRecord::recordType()), makeList());
    // Must stop here if it fails, as the next line follows the pointer.
    ASSERT_TRUE(out.is<ListPtr>());
    EXPECT_TRUE((*out.get<ListPtr>())->items.empty());
}

// Covers names that differ only in case, a member the record does not have, properties that were
// not sent and members in changing order. In the first object "Name" must not replace the 12 given
// under "name", and "unknown" is passed over without an error.
TEST(AnswerConversion, ObjectsBecomeTypedRecordsByExactName) {
    auto date = std::make_shared<Date>(Date{5});
    // The second element names its members in another order, so a mapping reused from the
    // first would put values into the wrong properties.
    Value wire = makeList({
        Value(object({{"id", Value(3.0)}, {"name", Value(std::int32_t(12))}, {"Name", Value("x")},
                      {"unknown", Value("ignored")}, {"when", Value(date)}})),
        Value(object({{"name", Value("second")}, {"id", Value("9")}, {"price", Value(std::int32_t(4))}})),
        Value(object({{"name", Value("third")}, {"id", Value(std::int32_t(10))}, {"price", Value(1.5)}})),
    });
    Value out = convertAnswer(Answer::listOf(TestRecord::recordType()), wire);
    const auto& items = (*out.get<ListPtr>())->items;
    ASSERT_EQ(items.size(), 3u);

    auto a = asTestRecord(items[0]);
    ASSERT_TRUE(a);
    // The indices are those of the record's properties: 0 is id, 1 name, 2 price and 3 when.
    EXPECT_TRUE(same(a->readProperty(0), Value(std::int32_t(3))));
    EXPECT_TRUE(same(a->readProperty(1), Value("12")));
    EXPECT_TRUE(same(a->readProperty(2), Value(kNaN)));  // never sent
    EXPECT_TRUE(same(a->readProperty(3), Value(date)));

    auto b = asTestRecord(items[1]);
    // The id arrives as the text "9" here and as the double 3.0 in the element before, so the
    // conversion has to look at each value and not just at the property.
    EXPECT_TRUE(same(b->readProperty(0), Value(std::int32_t(9))));
    EXPECT_TRUE(same(b->readProperty(1), Value("second")));
    EXPECT_TRUE(same(b->readProperty(2), Value(4.0)));
    EXPECT_TRUE(same(b->readProperty(3), Value(Null{})));

    // Has its members in the same order as the second element but with other kinds, an int id and
    // a double price. Anything carried over from the second element must therefore cover names,
    // not kinds.
    auto c = asTestRecord(items[2]);
    EXPECT_TRUE(same(c->readProperty(0), Value(std::int32_t(10))));
    EXPECT_TRUE(same(c->readProperty(1), Value("third")));
    EXPECT_TRUE(same(c->readProperty(2), Value(1.5)));
    // Both pointers are records of one type; they must still be two separate instances.
    EXPECT_NE(a, b);
}

TEST(AnswerConversion, ListsSkipAbsentElementsAndRejectOtherShapes) {
    const Answer listOf = Answer::listOf(TestRecord::recordType());
    // Null and undefined elements are dropped, not turned into empty records: three go in and one
    // comes out, so positions in the result can differ from those in the reply.
    Value withNull = makeList({Value(Null{}), Value(object({{"id", Value(std::int32_t(1))}})), Value()});
    EXPECT_EQ((*convertAnswer(listOf, withNull).get<ListPtr>())->items.size(), 1u);

    // A number where a record belongs is an error and is not skipped like an absent element.
    EXPECT_THROW(convertAnswer(listOf, makeList({Value(std::int32_t(1))})), AnswerConversionError);
    EXPECT_THROW(convertAnswer(listOf, Value(object({{"id", Value(std::int32_t(1))}}))), AnswerConversionError);
    // Null is not taken for an empty list, although a single record may be null.
    EXPECT_THROW(convertAnswer(listOf, Value(Null{})), AnswerConversionError);
}

TEST(AnswerConversion, OneValueAnswers) {
    const Answer one = Answer::one(TestRecord::recordType());
    auto r = asTestRecord(convertAnswer(one, Value(object({{"id", Value(std::int32_t(8))}}))));
    ASSERT_TRUE(r);
    EXPECT_TRUE(same(r->readProperty(0), Value(std::int32_t(8))));
    // Null stands for "no record" and comes through as null.
    EXPECT_TRUE(convertAnswer(one, Value(Null{})).isNull());
    // Even an empty list is the wrong shape for a single record.
    EXPECT_THROW(convertAnswer(one, makeList()), AnswerConversionError);

    // A declared int follows the same rules as an int property: 12.0 becomes 12, and the text "x"
    // gives 0 without throwing.
    EXPECT_TRUE(same(convertAnswer(Answer::int32(), Value(12.0)), Value(std::int32_t(12))));
    EXPECT_TRUE(same(convertAnswer(Answer::int32(), Value("x")), Value(std::int32_t(0))));

    Value raw = Value(object({{"anything", Value(1.5)}}));
    // With nothing declared the very same object comes back, not a converted or copied one.
    EXPECT_TRUE(convertAnswer(Answer::undeclared(), raw).identical(raw));
}

TEST(AnswerConversion, AnAnswerGivenUpGivesTheSameRecordsAndLeavesSharedObjectsWhole) {
    // A decoded reply in which the second object is sent once and referred to again.
    const std::string longText = "a text long enough to be kept on the heap";
    // Used twice in the list below, so the encoder writes it once and then a reference to it.
    auto twice = object({{"title", Value(longText + " twice")}, {"id", Value(std::int32_t(2))}});
    // The last element has its members in the other order and in other kinds, so that the path
    // that gives the tree up also meets values it has to convert: 7.9 becomes 7 and 5 becomes "5".
    const auto bytes = amf::encodeReply(
        "/1/onResult",
        makeList({Value(object({{"title", Value(longText)}, {"id", Value(std::int32_t(1))}})), Value(twice),
                  Value(twice), Value(object({{"id", Value(7.9)}, {"title", Value(std::int32_t(5))}}))}));
    const Answer listOf = Answer::listOf(CustomDatatype1::recordType());

    // Decoding the same bytes twice gives two separate trees, so using up one cannot disturb the
    // other.
    amf::Packet kept = amf::decodePacket(bytes);
    const Value copied = convertAnswer(listOf, kept.messages.at(0).body);
    amf::Packet given = amf::decodePacket(bytes);
    const auto& givenItems = (*given.messages.at(0).body.get<ListPtr>())->items;
    // Copied before the body is given up: this pointer keeps the object alive for the check at the
    // end, and givenItems is not used after the move.
    const ObjectPtr shared = *givenItems.at(1).get<ObjectPtr>();
    // Makes sure the decoder really gave one object for both places; otherwise the rest would say
    // nothing about shared ones.
    ASSERT_EQ(shared, *givenItems.at(2).get<ObjectPtr>());
    // The move allows the conversion to take text out of the tree instead of copying it, which is
    // acceptable just for objects with no other user.
    const Value taken = convertAnswer(listOf, std::move(given.messages.at(0).body));

    const auto& a = (*copied.get<ListPtr>())->items;
    const auto& b = (*taken.get<ListPtr>())->items;
    // Two uses of one object still give two records, so the count is four and not three.
    ASSERT_EQ(a.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    // The cast gives null for another record type, so the calls below rely on the declared type
    // having been applied.
    auto ad = [](const Value& v) { return std::dynamic_pointer_cast<CustomDatatype1>(*v.get<RecordPtr>()); };
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(ad(a[i])->title(), ad(b[i])->title()) << "record " << i;
        EXPECT_EQ(ad(a[i])->id(), ad(b[i])->id()) << "record " << i;
    }
    EXPECT_EQ(ad(b[0])->title(), longText);
    EXPECT_EQ(ad(b[1])->title(), longText + " twice");
    // This is the second use of the shared object. Had the first use taken its text away, the
    // title would be missing here.
    EXPECT_EQ(ad(b[2])->title(), longText + " twice");
    EXPECT_EQ(ad(b[3])->title(), "5");
    EXPECT_EQ(ad(b[3])->id(), 7);
    // The object the reply shares still holds its text; the kept tree is untouched.
    EXPECT_TRUE(same(*shared->find("title"), Value(longText + " twice")));
    // Looks into the tree that was passed without a move: its first object must still have its
    // title after the conversion.
    EXPECT_TRUE(same(*(*(*kept.messages.at(0).body.get<ListPtr>())->items.at(0).get<ObjectPtr>())->find("title"),
                     Value(longText)));
}
