// AMF0 and AMF3 values against bytes worked out by hand from the format definitions, in both
// directions, and round trips.
#include <gtest/gtest.h>

#include <optional>

#include "platform/remoting/amf/Amf.h"
#include "platform/remoting/amf/AmfValue.h"
#include "platform/remoting/amf/AmfWriter.h"
#include "platform/remoting/amf_test_values.h"

using namespace amftest;
using namespace cvl;
using cvl::amf::DecodeError;

namespace {

// One row of a table: a value, the exact bytes it must become, and a name that shows up in the
// trace when the row fails.
struct Case {
    const char* name;
    Value value;
    ByteVec bytes;
    std::optional<Value> decodesAs = std::nullopt;  // when reading gives another kind back
};

// Decodes the bytes from the table, not the encoder's output, so a mistake that encoder and
// decoder have in common still shows. The encoded side is compared as hex text to make a mismatch
// readable.
void checkBothWays(const std::vector<Case>& cases, ByteVec (*encode)(const Value&),
                   Value (*decode)(std::span<const std::uint8_t>)) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(encode(c.value)), hex(c.bytes));
        EXPECT_TRUE(sameValue(c.decodesAs.value_or(c.value), decode(c.bytes)));
    }
}

// These four wrappers have exactly the signatures that the function pointers of checkBothWays ask
// for.
ByteVec encode3(const Value& v) { return amf::encodeAmf3(v); }
Value decode3(std::span<const std::uint8_t> b) { return amf::decodeAmf3(b); }
ByteVec encode0(const Value& v) { return amf::encodeAmf0(v); }
Value decode0(std::span<const std::uint8_t> b) { return amf::decodeAmf0(b); }

// Gives a literal the type that makes a Value of kind Int; the 64-bit parameter takes the range
// limits without a cast at the call.
std::int32_t i32(std::int64_t v) { return std::int32_t(v); }

}  // namespace

// AMF3 integers hold 29 bits, seven per byte with the high bit meaning "more follows", except that
// a fourth byte gives all eight. So 128 is 0x81 0x00, that is 1 * 128 + 0, and -1 is 29 set bits,
// FF FF FF FF. The rows sit on both sides of each change of width: 127/128, 16383/16384 and
// 2097151/2097152.
TEST(Amf3Value, ScalarsAndIntegersInEveryWidth) {
    // Ints from -268435456 to 268435455 fit; one step outside on either side the writer falls back
    // to a double, so those two rows name a Number in decodesAs. In the other direction 1.0 must
    // not shrink to an integer, and -0.0 must keep its sign bit.
    checkBothWays(
        {
            {"undefined", Value(), bytes({0x00})},
            {"null", Value(Null{}), bytes({0x01})},
            {"false", Value(false), bytes({0x02})},
            {"true", Value(true), bytes({0x03})},
            {"0", i32(0), bytes({0x04, 0x00})},
            {"127", i32(127), bytes({0x04, 0x7F})},
            {"128", i32(128), bytes({0x04, 0x81, 0x00})},
            {"16383", i32(16383), bytes({0x04, 0xFF, 0x7F})},
            {"16384", i32(16384), bytes({0x04, 0x81, 0x80, 0x00})},
            {"2097151", i32(2097151), bytes({0x04, 0xFF, 0xFF, 0x7F})},
            {"2097152", i32(2097152), bytes({0x04, 0x80, 0xC0, 0x80, 0x00})},
            {"max 268435455", i32(268435455), bytes({0x04, 0xBF, 0xFF, 0xFF, 0xFF})},
            {"-1", i32(-1), bytes({0x04, 0xFF, 0xFF, 0xFF, 0xFF})},
            {"min -268435456", i32(-268435456), bytes({0x04, 0xC0, 0x80, 0x80, 0x00})},
            {"268435456 as double", i32(268435456), bytes({0x05, 0x41, 0xB0, 0, 0, 0, 0, 0, 0}),
             Value(268435456.0)},
            {"-268435457 as double", i32(-268435457), bytes({0x05, 0xC1, 0xB0, 0, 0, 0x01, 0, 0, 0}),
             Value(-268435457.0)},
            {"double 1.5", Value(1.5), bytes({0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0})},
            {"whole double stays double", Value(1.0), bytes({0x05, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0})},
            {"-0.0", Value(-0.0), bytes({0x05, 0x80, 0, 0, 0, 0, 0, 0, 0})},
        },
        encode3, decode3);
}

// The number after the string marker is length * 2 + 1 for inline text, so "hello" has 5 * 2 + 1 =
// 0x0B, and index * 2 for a reference. In the last row the second "cd" is 0x02, index 1, which
// would be another number if the empty string took an entry.
TEST(Amf3Value, StringsCountUtf8BytesAndShareByReference) {
    checkBothWays(
        {
            {"empty", Value(""), bytes({0x06, 0x01})},
            {"ascii", Value("hello"), bytes({0x06, 0x0B, 'h', 'e', 'l', 'l', 'o'})},
            {"e acute is two bytes", Value("\xC3\xA9"), bytes({0x06, 0x05, 0xC3, 0xA9})},
            // The second "ab" is reference 0; the empty string is never a table entry, so it is
            // written inline each time and does not shift the indices.
            {"references", list({"ab", "", "ab", "", "cd", "cd"}),
             bytes({0x09, 0x0D, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x01, 0x06, 0x00, 0x06, 0x01, 0x06,
                    0x05, 'c', 'd', 0x06, 0x02})},
        },
        encode3, decode3);
}

// Lists, bytes and xml use the same low bit as strings: three items give 0x07, four characters of
// xml give 0x09. An inline object has its traits in the header: the sealed count times 16, plus 8
// if dynamic, plus 3. So 0x0B is dynamic with nothing sealed, 0x13 has one sealed member and 0x2B
// has two and is dynamic.
TEST(Amf3Value, ComplexKinds) {
    // A list has an empty key, 0x01, before its dense items even when it has no named part, which
    // is why the empty list takes three bytes. Dynamic members end with the same empty key; a
    // sealed object has no such end mark, because its traits give the count.
    checkBothWays(
        {
            {"date", date(1234567890123.0),
             bytes({0x08, 0x01, 0x42, 0x71, 0xF7, 0x1F, 0xB0, 0x4C, 0xB0, 0x00})},
            {"empty list", list({}), bytes({0x09, 0x01, 0x01})},
            {"null inside a dense list", list({Null{}, i32(2), Value()}),
             bytes({0x09, 0x07, 0x01, 0x01, 0x04, 0x02, 0x00})},
            // Named part first, ended by the empty key, then the dense part.
            {"list with a named part", list({Null{}, i32(2)}, {{"a", i32(1)}}),
             bytes({0x09, 0x05, 0x03, 'a', 0x04, 0x01, 0x01, 0x01, 0x04, 0x02})},
            {"anonymous dynamic object", object("", {{"a", i32(1)}}),
             bytes({0x0A, 0x0B, 0x01, 0x03, 'a', 0x04, 0x01, 0x01})},
            {"typed sealed object", sealed("P", {{"x", "y"}}),
             bytes({0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x06, 0x03, 'y'})},
            // Two sealed members, then one dynamic one; "x" is a string reference the second time.
            {"sealed and dynamic members", object("P", {{"x", i32(1)}, {"y", i32(2)}, {"z", "x"}}, 2, true),
             bytes({0x0A, 0x2B, 0x03, 'P', 0x03, 'x', 0x03, 'y', 0x04, 0x01, 0x04, 0x02, 0x03, 'z',
                    0x06, 0x02, 0x01})},
            // The second object refers to the traits (index 0) and writes only its values.
            {"traits reference", list({sealed("P", {{"x", i32(1)}}), sealed("P", {{"x", i32(2)}})}),
             bytes({0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x01, 0x0A, 0x01, 0x04, 0x02})},
            {"bytes", blob(bytes({1, 2, 3})), bytes({0x0C, 0x07, 0x01, 0x02, 0x03})},
            {"xml", xml("<a/>"), bytes({0x0B, 0x09, '<', 'a', '/', '>'})},
        },
        encode3, decode3);
}

TEST(Amf3Value, SharedValuesAreWrittenAndReadAsObjectReferences) {
    // Object table: the list is entry 0, the object entry 1, the date entry 2.
    auto o = object("", {});
    // A copy of this Value points at the same date, and that shared pointer is what the writer can
    // recognise. A second date(0) would be written out again in full.
    auto d = date(0);
    const auto v = list({o, d, o, d});
    const auto b = bytes({0x09, 0x09, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x08, 0x01, 0, 0, 0, 0, 0, 0, 0, 0,
                          0x0A, 0x02, 0x08, 0x04});
    // The last four bytes are the two references: 0x0A 0x02 is index 1 times 2, and 0x08 0x04 is
    // index 2 times 2.
    EXPECT_EQ(hex(amf::encodeAmf3(v)), hex(b));

    const auto back = amf::decodeAmf3(b);
    const auto& items = (*back.get<ListPtr>())->items;
    // Stops the test here on a wrong size, since the lines below index up to 3.
    ASSERT_EQ(items.size(), 4u);
    // Identity is the point of this check: two separate but equal copies would pass sameValue.
    EXPECT_TRUE(items[0].identical(items[2]));
    EXPECT_TRUE(items[1].identical(items[3]));
}

// The header 0x33 stands for three sealed members and no dynamic part, and the 0x01 after it for
// an empty class name. The second record has 0x01 as its header, a reference to traits 0, and goes
// straight on to its values. The strings id, name, price and pen take entries 0 to 3, so the
// second "pen" is 0x06.
TEST(Amf3Value, RecordsAreAnonymousSealedObjectsSharingTheirTraits) {
    auto first = std::make_shared<Item>(7, "pen", 1.5);
    auto second = std::make_shared<Item>(8, "pen", 2.0);
    const auto b = amf::encodeAmf3(list({first, second}));
    EXPECT_EQ(hex(b), hex(cat({bytes({0x09, 0x05, 0x01,
                                      0x0A, 0x33, 0x01, 0x05, 'i', 'd', 0x09, 'n', 'a', 'm', 'e',
                                      0x0B, 'p', 'r', 'i', 'c', 'e',
                                      0x04, 0x07, 0x06, 0x07, 'p', 'e', 'n', 0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0,
                                      0x0A, 0x01, 0x04, 0x08, 0x06, 0x06, 0x05, 0x40, 0, 0, 0, 0, 0, 0, 0})})));
    // Reading gives plain objects, not records, so the expected values are sealed objects with an
    // empty class name and the properties in declared order.
    EXPECT_TRUE(sameValue(list({sealed("", {{"id", i32(7)}, {"name", "pen"}, {"price", 1.5}}),
                                sealed("", {{"id", i32(8)}, {"name", "pen"}, {"price", 2.0}})}),
                          amf::decodeAmf3(b)));
}

// The traits announce one sealed member, so the second one can travel only in a dynamic part. The
// writer has to set the dynamic bit for it.
TEST(Amf3Value, ObjectMembersBeyondItsSealedOnesAreNotLost) {
    // A sealed, non-dynamic object that was given one more member afterwards.
    auto v = sealed("P", {{"x", i32(1)}});
    (*v.get<ObjectPtr>())->set("extra", i32(2));
    // The expected object is dynamic although the source was built with the flag off; the sealed
    // count stays 1.
    EXPECT_TRUE(sameValue(object("P", {{"x", i32(1)}, {"extra", i32(2)}}, 1, true),
                          amf::decodeAmf3(amf::encodeAmf3(v))));
}

// Vectors have their size, then a byte saying whether the length is fixed, which leaves no mark on
// the result. Elements of an int or uint vector are plain 32-bit numbers, high byte first. An
// unsigned 4294967295 does not fit an int32 and becomes a double, while 2147483647 stays an Int.
// The type name "Foo" of the object vector is read and dropped. Dictionary entries become two-item
// lists, which keeps keys that are not text, such as the int 1.
TEST(Amf3Value, DecodesTheKindsItNeverWrites) {
    const struct {
        const char* name;
        ByteVec bytes;
        Value expected;
    } cases[] = {
        {"xml document", bytes({0x07, 0x07, '<', 'a', '>'}), xml("<a>")},
        {"vector of int", bytes({0x0D, 0x05, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02}),
         list({i32(-1), i32(2)})},
        {"vector of uint", bytes({0x0E, 0x05, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF}),
         list({4294967295.0, i32(2147483647)})},
        {"vector of double", bytes({0x0F, 0x03, 0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}), list({1.5})},
        {"vector of object", bytes({0x10, 0x05, 0x00, 0x07, 'F', 'o', 'o', 0x01, 0x06, 0x03, 'a'}),
         list({Null{}, "a"})},
        {"dictionary", bytes({0x11, 0x05, 0x00, 0x04, 0x01, 0x06, 0x03, 'a', 0x06, 0x03, 'k', 0x03}),
         list({list({i32(1), "a"}), list({"k", true})})},
        // Traits with the dynamic bit and no sealed members, then an empty object by trait reference.
        {"object by traits reference with no members",
         bytes({0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x01, 0x01}),
         list({object("", {}), object("", {})})},
    };
    // Reading only: writing these results again would give other bytes, for instance the list
    // marker 0x09 in place of a vector marker.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameValue(c.expected, amf::decodeAmf3(c.bytes)));
    }
}

// Puts repeated strings, a shared object and two objects with equal traits into one tree, so that
// the string, object and traits tables are in use together and a wrong index in one would bring
// back the wrong value.
TEST(Amf3Value, RoundTripsEveryKind) {
    auto shared = object("Shared", {{"n", i32(1)}});
    const Value v = list(
        {Value(), Null{}, true, false, i32(-5), i32(300000), 0.25, "", "text", "text", date(-1000.5),
         blob({}), blob(bytes({0, 255})), xml("<x/>"), shared, shared, list({list({list({})})}),
         sealed("P", {{"a", "b"}, {"c", Null{}}}), sealed("P", {{"a", "d"}, {"c", i32(1)}}),
         object("", {{"k", list({}, {{"n", 1.0}})}})},
        {{"named", "value"}, {"other", i32(0)}});
    // Compares content only: it would also pass if the shared object came back as two copies,
    // which the test on object references rules out.
    EXPECT_TRUE(sameValue(v, amf::decodeAmf3(amf::encodeAmf3(v))));
}

// AMF0 lengths are plain big-endian numbers without a flag bit, two bytes for strings and keys and
// four for array counts. Objects and ECMA arrays end with an empty key and 0x09, the bytes 00 00
// 09. There is no integer kind, so int 1 is written as a double and comes back as 1.0.
TEST(Amf0Value, BothWays) {
    // A list with a named part becomes an ECMA array whose dense items get their positions as
    // keys: "a" goes under "0" and the count of 2 covers both parts. A date ends with two zero
    // bytes for the time zone. Bytes have no AMF0 form, so 0x11 switches to AMF3 for that one
    // value.
    checkBothWays(
        {
            {"number", Value(1.5), bytes({0x00, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0})},
            {"int is a number", i32(1), bytes({0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}), Value(1.0)},
            {"boolean", Value(true), bytes({0x01, 0x01})},
            {"string", Value("hi"), bytes({0x02, 0x00, 0x02, 'h', 'i'})},
            {"utf-8 string", Value("\xC3\xA9"), bytes({0x02, 0x00, 0x02, 0xC3, 0xA9})},
            {"empty string", Value(""), bytes({0x02, 0x00, 0x00})},
            {"null", Value(Null{}), bytes({0x05})},
            {"undefined", Value(), bytes({0x06})},
            {"object", object("", {{"a", 1.0}}),
             bytes({0x03, 0x00, 0x01, 'a', 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0x09})},
            {"typed object", object("P", {{"x", "y"}}),
             bytes({0x10, 0x00, 0x01, 'P', 0x00, 0x01, 'x', 0x02, 0x00, 0x01, 'y', 0x00, 0x00, 0x09})},
            {"strict array", list({1.0, Null{}}),
             bytes({0x0A, 0x00, 0x00, 0x00, 0x02, 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0x05})},
            {"ECMA array", list({"a"}, {{"k", Null{}}}),
             bytes({0x08, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, '0', 0x02, 0x00, 0x01, 'a', 0x00, 0x01, 'k',
                    0x05, 0x00, 0x00, 0x09})},
            {"date", date(1234567890123.0),
             bytes({0x0B, 0x42, 0x71, 0xF7, 0x1F, 0xB0, 0x4C, 0xB0, 0x00, 0x00, 0x00})},
            {"xml document", xml("<a/>"), bytes({0x0F, 0x00, 0x00, 0x00, 0x04, '<', 'a', '/', '>'})},
            {"bytes through the AMF3 switch", blob(bytes({0xAA})), bytes({0x11, 0x0C, 0x03, 0xAA})},
        },
        encode0, decode0);
}

// A plain string has a two-byte length and so ends at 65535 bytes. Above that the marker is 0x0C
// with a four-byte length: 70000 is 0x00011170.
TEST(Amf0Value, LongStringAboveSixtyFourKilobytes) {
    const std::string big(70000, 'x');
    const auto b = cat({bytes({0x0C, 0x00, 0x01, 0x11, 0x70}), ascii(big)});
    // Compares the vectors directly, as 70005 bytes of hex would be of no use in a message.
    EXPECT_EQ(amf::encodeAmf0(big), b);
    EXPECT_TRUE(sameValue(big, amf::decodeAmf0(b)));
    // 65535 bytes still fit a plain string.
    EXPECT_EQ(amf::encodeAmf0(std::string(65535, 'x'))[0], 0x02);
}

// An AMF0 reference is 0x07 and a plain two-byte index, here 00 01, not doubled as in AMF3. The
// enclosing array takes its entry before its items are written, which puts the object at 1.
TEST(Amf0Value, SharedValuesAreReferencesIntoOneTable) {
    // The strict array is entry 0, the object entry 1.
    auto o = object("", {});
    const auto v = list({o, o});
    const auto b = bytes({0x0A, 0x00, 0x00, 0x00, 0x02, 0x03, 0x00, 0x00, 0x09, 0x07, 0x00, 0x01});
    EXPECT_EQ(hex(amf::encodeAmf0(v)), hex(b));
    const auto back = amf::decodeAmf0(b);
    const auto& items = (*back.get<ListPtr>())->items;
    EXPECT_TRUE(items[0].identical(items[1]));
}

// The count FF FF FF FF stands before two entries, so the reader must go by the end mark and must
// not set aside room for that many. Keys join the dense part only while they count up from "0":
// after "1" has come first, a later "0" stays named too. "00" is not how the number 0 is written,
// so it is a name.
TEST(Amf0Value, DecodesWhatItNeverWrites) {
    const struct {
        const char* name;
        ByteVec bytes;
        Value expected;
    } cases[] = {
        {"unsupported is undefined", bytes({0x0D}), Value()},
        {"date time zone is ignored", bytes({0x0B, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x88}), date(0)},
        {"long string that is short", bytes({0x0C, 0, 0, 0, 0x01, 'a'}), Value("a")},
        {"ECMA array count is only a hint; keys out of order stay named",
         bytes({0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, '1', 0x05, 0x00, 0x01, '0', 0x05, 0x00, 0x00, 0x09}),
         list({}, {{"1", Null{}}, {"0", Null{}}})},
        {"ECMA key with a leading zero stays named", bytes({0x08, 0, 0, 0, 1, 0x00, 0x02, '0', '0', 0x05, 0x00, 0x00, 0x09}),
         list({}, {{"00", Null{}}})},
        {"AMF3 value after the switch", bytes({0x11, 0x04, 0x81, 0x00}), i32(128)},
        // Each switch starts fresh AMF3 tables: "a" is written inline both times.
        {"strict array of AMF3 elements",
         bytes({0x0A, 0, 0, 0, 0x02, 0x11, 0x06, 0x03, 'a', 0x11, 0x06, 0x03, 'a'}), list({"a", "a"})},
        // The AMF3 object takes no entry in the AMF0 table: reference 1 is the AMF0 object.
        {"AMF0 reference past an AMF3 element",
         bytes({0x0A, 0, 0, 0, 0x03, 0x03, 0x00, 0x01, 'a', 0x05, 0x00, 0x00, 0x09, 0x11, 0x0A, 0x0B, 0x01,
                0x01, 0x07, 0x00, 0x01}),
         list({object("", {{"a", Null{}}}), object("", {}), object("", {{"a", Null{}}})})},
    };
    // The writer would choose other bytes for these values, such as 0x06 for undefined or a
    // two-byte length for "a", so they are checked in this direction alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(sameValue(c.expected, amf::decodeAmf0(c.bytes)));
    }
}

// Numbers are doubles and objects have no sealed members, because AMF0 gives back neither ints nor
// a sealed count; other input would differ after the trip even with a correct codec.
TEST(Amf0Value, RoundTripsEveryKind) {
    auto shared = object("", {{"n", 1.0}});
    // The last list has both dense and named items, so it goes out as an ECMA array with the keys
    // "0", "1" and "name" and has to be split again on reading.
    const Value v = list({Value(), Null{}, true, 2.5, "", "t", date(5), xml("<x/>"), blob(bytes({1})), shared,
                          shared, object("T", {{"a", list({}, {{"k", "v"}})}}), list({list({})}),
                          list({"d0", "d1"}, {{"name", "v"}})});
    EXPECT_TRUE(sameValue(v, amf::decodeAmf0(amf::encodeAmf0(v))));
}

TEST(AmfValue, WritersRefuseWhatTheReaderWouldReject) {
    Value deep = list({});
    // Starts at 1 because deep is already one list: with a limit of 3 the loop runs twice and
    // leaves three nested lists, exactly the limit.
    for (int i = 1; i < amf::kMaxDepth; ++i) deep = list({deep});
    // The limit itself must pass in both directions; an off-by-one on either side would throw
    // here.
    EXPECT_NO_THROW(amf::decodeAmf3(amf::encodeAmf3(deep)));
    EXPECT_NO_THROW(amf::decodeAmf0(amf::encodeAmf0(deep)));
    // One level more, which both writers must refuse instead of producing bytes that cannot be
    // read back.
    const Value tooDeep = list({deep});
    EXPECT_THROW(amf::encodeAmf3(tooDeep), std::length_error);
    EXPECT_THROW(amf::encodeAmf0(tooDeep), std::length_error);
    // A key has a two-byte length and, unlike a string value, no long form, so 65536 bytes cannot
    // be written.
    EXPECT_THROW(amf::encodeAmf0(object("", {{std::string(65536, 'k'), 1.0}})), std::length_error);
}
