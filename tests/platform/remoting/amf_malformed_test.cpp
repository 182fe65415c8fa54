// Malformed input: every fault is a clean DecodeError, never a crash, a hang or a huge
// allocation.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "platform/remoting/amf/Amf.h"
#include "platform/remoting/amf/AmfWriter.h"
#include "platform/remoting/amf_test_values.h"

using namespace amftest;
using namespace cvl;
using cvl::amf::DecodeError;

namespace {

// Writes the lowest 32 bits with the highest byte first, so 4096 becomes 00 00 10 00.
ByteVec u32be(std::size_t n) {
    return bytes({int(n >> 24) & 0xFF, int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF});
}

// A version 3 packet, no headers, one message "t" / "r" with this body and its exact length.
ByteVec packet(const ByteVec& body) {
    return cat({bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 't', 0x00, 0x01, 'r'}), u32be(body.size()),
                body});
}

// The tail is added once, after the repeated part, and so becomes the innermost value of a nest.
ByteVec repeat(const ByteVec& part, int times, const ByteVec& tail) {
    ByteVec out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), part.begin(), part.end());
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

// The leading 0x11 switches to AMF3. In each 09 03 01 the 03 is an inline count of one (1 << 1 |
// 1) and the 01 is the empty name that ends the named part, so the next group is the array's one
// element. The last 01 is null.
ByteVec nestedAmf3Arrays(int depth) { return cat({bytes({0x11}), repeat(bytes({0x09, 0x03, 0x01}), depth, bytes({0x01}))}); }
// Each group is a strict array with a four-byte count of one, and the closing 05 is a null in the
// innermost array.
ByteVec nestedAmf0Arrays(int depth) { return repeat(bytes({0x0A, 0, 0, 0, 1}), depth, bytes({0x05})); }

// Only a DecodeError is accepted. An exception of another type leaves this helper and fails the
// test.
void expectDecodeError(const ByteVec& b) {
    try {
        amf::decodePacket(b);
        ADD_FAILURE() << "decoded without error: " << hex(b);
    } catch (const DecodeError&) {
    }
}

}  // namespace

TEST(AmfMalformed, BadBodiesAreDecodeErrors) {
    // In the AMF3 rows, FF FF FF FF is the largest 29-bit integer. Its low bit marks an inline
    // value, which leaves a length of 268435455 for an input of a few bytes. A clear low bit marks
    // a reference, with the index in the bits above, so the string reference 02 asks for entry 1.
    // Rows where a container refers to itself or its parent must fail as well, although the
    // container has already been started.
    const struct {
        const char* name;
        // In the row about tables and a switch, the second string refers to entry 0, which exists
        // only in the table of the first 0x11 value. The row with 40 AMF0 and 25 AMF3 levels
        // relies on kMaxDepth being less than 65, and neither part should pass the limit alone.
        ByteVec body;
    } cases[] = {
        {"unknown AMF0 marker", bytes({0x12})},
        {"AMF0 movie clip", bytes({0x04})},
        {"AMF0 record set", bytes({0x0E})},
        {"AMF0 object end on its own", bytes({0x09})},
        {"AMF0 empty member name without object end", bytes({0x03, 0x00, 0x00, 0x05})},
        {"AMF0 reference to nothing", bytes({0x07, 0x00, 0x00})},
        {"AMF0 reference past the table", bytes({0x0A, 0, 0, 0, 1, 0x07, 0x00, 0x01})},
        {"AMF0 object refers to itself", bytes({0x03, 0x00, 0x01, 'a', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09})},
        {"AMF0 strict array refers to itself", bytes({0x0A, 0, 0, 0, 1, 0x07, 0x00, 0x00})},
        {"AMF0 ECMA array refers to itself", bytes({0x08, 0, 0, 0, 1, 0x00, 0x01, 'a', 0x07, 0x00, 0x00, 0x00, 0x00, 0x09})},
        {"AMF0 huge strict array", bytes({0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x05})},
        {"AMF0 string longer than the input", bytes({0x02, 0xFF, 0xFF, 'a'})},
        {"AMF0 huge long string", bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})},
        {"AMF0 huge xml", bytes({0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})},
        {"unknown AMF3 marker", bytes({0x11, 0x12})},
        {"AMF3 externalizable object", bytes({0x11, 0x0A, 0x07, 0x03, 'E', 0x00})},
        {"AMF3 huge string", bytes({0x11, 0x06, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})},
        {"AMF3 huge array", bytes({0x11, 0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x01})},
        {"AMF3 huge sealed member count", bytes({0x11, 0x0A, 0xFF, 0xFF, 0xFF, 0xF3, 0x01, 0x01})},
        {"AMF3 huge byte array", bytes({0x11, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0x00})},
        {"AMF3 huge vector of int", bytes({0x11, 0x0D, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0, 0, 0, 0})},
        {"AMF3 vector of double longer than the input", bytes({0x11, 0x0F, 0x05, 0x00, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"AMF3 huge vector of object", bytes({0x11, 0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x01})},
        {"AMF3 huge dictionary", bytes({0x11, 0x11, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x01, 0x01})},
        {"AMF3 string reference to nothing", bytes({0x11, 0x06, 0x02})},
        {"AMF3 object reference to nothing", bytes({0x11, 0x0A, 0x00})},
        {"AMF3 date reference to nothing", bytes({0x11, 0x08, 0x00})},
        {"AMF3 traits reference to nothing", bytes({0x11, 0x0A, 0x01})},
        {"AMF3 traits reference past the table", bytes({0x11, 0x09, 0x05, 0x01, 0x0A, 0x0B, 0x01, 0x01, 0x0A, 0x05})},
        {"AMF3 array refers to itself", bytes({0x11, 0x09, 0x03, 0x01, 0x09, 0x00})},
        {"AMF3 array refers to itself in its named part", bytes({0x11, 0x09, 0x01, 0x03, 'k', 0x09, 0x00, 0x01})},
        {"AMF3 object refers to itself", bytes({0x11, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x00, 0x01})},
        {"AMF3 object refers to its parent", bytes({0x11, 0x09, 0x03, 0x01, 0x0A, 0x0B, 0x01, 0x03, 'a', 0x09, 0x00, 0x01})},
        {"AMF3 vector of object refers to itself", bytes({0x11, 0x10, 0x03, 0x00, 0x01, 0x10, 0x00})},
        {"AMF3 dictionary refers to itself", bytes({0x11, 0x11, 0x03, 0x00, 0x11, 0x00, 0x01})},
        {"AMF3 tables do not carry over a switch",
         bytes({0x0A, 0, 0, 0, 2, 0x11, 0x06, 0x03, 'a', 0x11, 0x06, 0x00})},
        {"AMF3 nested too deeply", nestedAmf3Arrays(amf::kMaxDepth + 1)},
        {"AMF0 nested too deeply", nestedAmf0Arrays(amf::kMaxDepth + 1)},
        {"depth carries over the switch", cat({nestedAmf0Arrays(40), nestedAmf3Arrays(25)})},
        {"a dictionary counts two levels",
         cat({bytes({0x11}), repeat(bytes({0x09, 0x03, 0x01}), amf::kMaxDepth - 1, bytes({0x11, 0x03, 0x00, 0x01, 0x01}))})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectDecodeError(packet(c.body));
    }
    // The deepest nesting allowed still decodes.
    EXPECT_NO_THROW(amf::decodePacket(packet(nestedAmf3Arrays(amf::kMaxDepth))));
    EXPECT_NO_THROW(amf::decodePacket(packet(nestedAmf0Arrays(amf::kMaxDepth))));
    // The dictionary counts as two levels, so kMaxDepth - 2 arrays round it reach the limit
    // exactly. The table above uses one array more and must fail.
    EXPECT_NO_THROW(amf::decodePacket(packet(cat({bytes({0x11}), repeat(bytes({0x09, 0x03, 0x01}), amf::kMaxDepth - 2,
                                                                       bytes({0x11, 0x03, 0x00, 0x01, 0x01}))}))));
}

TEST(AmfMalformed, BadPacketFramingIsADecodeError) {
    const auto good = packet(bytes({0x05}));
    // The packet that the cases vary has to decode, or their errors would prove nothing.
    ASSERT_NO_THROW(amf::decodePacket(good));
    // These are the bytes that packet() writes before the body length, so each case can state a
    // length of its own.
    const auto head = bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 't', 0x00, 0x01, 'r'});
    // With length 2 and the body 05 05, the first null ends after one byte and leaves one unread.
    // With length 1, the string needs four bytes and runs over. FFFFFFFF means that the length is
    // unknown, so there the second 05 is a stray byte after the last message.
    const struct {
        const char* name;
        ByteVec bytes;
    } cases[] = {
        {"empty", {}},
        {"a byte after the last message", cat({good, bytes({0x00})})},
        {"body shorter than its length", cat({head, u32be(2), bytes({0x05, 0x05})})},
        {"body longer than its length", cat({head, u32be(1), bytes({0x02, 0x00, 0x01, 'a'})})},
        {"length beyond the input", cat({head, u32be(4096), bytes({0x05})})},
        {"unknown length, then a stray byte", cat({head, u32be(0xFFFFFFFF), bytes({0x05, 0x05})})},
        {"more headers than sent", bytes({0x00, 0x03, 0x00, 0x02, 0x00, 0x01, 'h', 0x00, 0, 0, 0, 1, 0x05, 0x00, 0x00})},
        {"more messages than sent", bytes({0x00, 0x03, 0x00, 0x00, 0xFF, 0xFF})},
        // The AMF0 table starts afresh in every message body.
        {"AMF0 reference into an earlier body",
         cat({bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 't', 0x00, 0x01, 'r'}), u32be(4),
              bytes({0x03, 0x00, 0x00, 0x09}), bytes({0x00, 0x01, 't', 0x00, 0x01, 'r'}), u32be(3),
              bytes({0x07, 0x00, 0x00})})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectDecodeError(c.bytes);
    }
}

TEST(AmfMalformed, EveryTruncationOfAValidPacketIsADecodeError) {
    auto shared = date(86400000.0);
    // The body mixes many kinds of value so that cuts fall inside each of them. The date appears
    // in two objects of the same class, which gives the encoder something to refer back to. The id
    // -300000000 lies below the range of AMF3's 29-bit integer, whose minimum is -268435456, and
    // 16384 is the first value that needs three bytes.
    const Value body = list(
        {std::make_shared<Item>(1, "Loon Lodge", 120.0), std::make_shared<Item>(-300000000, "", -0.5),
         sealed("Cam", {{"url", "http://127.0.0.1/cam.jpg"}, {"when", shared}}),
         sealed("Cam", {{"url", "http://127.0.0.1/cam.jpg"}, {"when", shared}}),
         object("", {{"k", list({Null{}, Value(), true}, {{"n", std::int32_t(16384)}})}}), blob(bytes({1, 2, 3})),
         xml("<a/>"), "\xC3\xA9t\xC3\xA9"},
        {{"total", std::int32_t(2)}});
    const auto replies = {amf::encodeReply("/1/onResult", body), amf::encodeRequest("S.op", "/9", {body, body})};
    for (const auto& full : replies) {
        // The whole packet must decode, so that the errors below come from the cut alone.
        ASSERT_NO_THROW(amf::decodePacket(full));
        // The cuts run from no bytes at all to one byte short of the full packet.
        for (std::size_t n = 0; n < full.size(); ++n) {
            SCOPED_TRACE(n);
            expectDecodeError(ByteVec(full.begin(), full.begin() + std::ptrdiff_t(n)));
        }
    }
}

TEST(AmfMalformed, StringReferencesCannotBlowUpMemory) {
    // A 60000-byte string, then a list of 4000 references to it: 240 MB of text from 68 KB.
    const int refs = 4000;
    // The count 4000 is written inline as 4000 * 2 + 1 = 8001, which gives the two bytes BE 41.
    // The string's length bytes 87 A9 41 hold 120001, which is 60000 * 2 + 1.
    ByteVec body = cat({bytes({0x11, 0x09}), bytes({0x80 | ((refs * 2 + 1) >> 7), (refs * 2 + 1) & 0x7F}),
                        bytes({0x01, 0x06, 0x87, 0xA9, 0x41}), ByteVec(60000, 'x')});
    // 06 00 is a reference to string 0. The loop starts at 1 because the string itself is the
    // first element.
    for (int i = 1; i < refs; ++i) body.insert(body.end(), {0x06, 0x00});
    // The counts and references all agree with the input, so the error has to come from a limit on
    // how much is decoded.
    expectDecodeError(packet(body));
}

namespace {

// Writes AMF3's variable-length integer: seven bits a byte with the high bit meaning that more
// follows, except that a fourth byte holds eight bits. 0x4000 becomes 81 80 00. The value must be
// below 2^29, since higher bits do not fit.
ByteVec u29(std::uint32_t v) {
    if (v < 0x80) return bytes({int(v)});
    if (v < 0x4000) return bytes({int(v >> 7) | 0x80, int(v & 0x7F)});
    if (v < 0x200000) return bytes({int(v >> 14) | 0x80, int((v >> 7) & 0x7F) | 0x80, int(v & 0x7F)});
    return bytes({int(v >> 22) | 0x80, int((v >> 15) & 0x7F) | 0x80, int((v >> 8) & 0x7F) | 0x80, int(v & 0xFF)});
}

}  // namespace

TEST(AmfMalformed, CountsPastTheDecodedCapsFailBeforeRoomIsMade) {
    // Each count is one past what the caps leave (the body itself is one value, or one object
    // too), and the bytes are there to read it: only the caps stop it.
    const auto values = std::uint32_t(amf::kMaxDecodedValues);
    const auto objects = std::uint32_t(amf::kMaxDecodedObjects);
    // Array, vector and dictionary counts are shifted by one for the inline bit. The sealed member
    // count sits above four flag bits, where 0x03 marks an inline object with inline traits, so
    // the value cap must stay below 2^25 to fit in 29 bits. A 01 byte reads as an empty name or as
    // a null, which is why two bytes per member or per dictionary entry are enough. A vector of
    // int takes four bytes for each element.
    const struct {
        const char* name;
        ByteVec body;
    } cases[] = {
        {"AMF0 strict array", cat({bytes({0x0A}), u32be(values), ByteVec(values, 0x05)})},
        {"AMF3 array", cat({bytes({0x11, 0x09}), u29(values << 1 | 1), bytes({0x01}), ByteVec(values, 0x01)})},
        {"AMF3 vector of int", cat({bytes({0x11, 0x0D}), u29(values << 1 | 1), bytes({0x00}), ByteVec(4 * std::size_t(values), 0)})},
        {"AMF3 vector of object",
         cat({bytes({0x11, 0x10}), u29(values << 1 | 1), bytes({0x00, 0x01}), ByteVec(values, 0x01)})},
        {"AMF3 dictionary", cat({bytes({0x11, 0x11}), u29(objects << 1 | 1), bytes({0x00}), ByteVec(2 * std::size_t(objects), 0x01)})},
        {"AMF3 sealed members",
         cat({bytes({0x11, 0x0A}), u29(values << 4 | 0x03), bytes({0x01}), ByteVec(2 * std::size_t(values), 0x01)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectDecodeError(packet(c.body));
    }
}

TEST(AmfMalformed, GarbageIsRejectedQuickly) {
    // Random tails after a valid packet start and each marker, both uniform bytes and bytes
    // biased towards valid markers and small lengths.
    std::mt19937 rng(12345);
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < 96; ++round) {
        const bool amf3 = round % 2;
        // Four rounds in a row share a marker and cover both formats with uniform and biased
        // bytes. Round 7, for instance, is AMF3 with marker 1 and biased bytes. Over 96 rounds,
        // round / 4 reaches 23, so each marker from 0x00 to 0x11 comes up at least once.
        const int marker = (round / 4) % 0x12;
        ByteVec body = amf3 ? bytes({0x11, marker}) : bytes({marker});
        const bool biased = (round / 2) % 2;
        while (body.size() < 65536) body.push_back(std::uint8_t(biased ? rng() % 20 : rng()));
        // The length is given as unknown, so the decoder reads into the garbage and cannot reject
        // it for a wrong length.
        auto b = cat({bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 't', 0x00, 0x01, 'r'}),
                      u32be(0xFFFFFFFF), body});
        // Garbage that happens to decode is accepted too. What fails the test is another kind of
        // exception, a crash or a long run.
        try {
            amf::decodePacket(b);
        } catch (const DecodeError&) {
        }
    }
    // The limit covers all rounds together, including the time spent making the random bytes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}
