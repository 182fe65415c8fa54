// The remoting packet: requests and replies against hand-computed bytes, and decoding packets
// with headers, several messages and AMF0 bodies.
#include <gtest/gtest.h>

#include "platform/remoting/amf/Amf.h"
#include "platform/remoting/amf_test_values.h"

using namespace amftest;
using namespace cvl;

namespace {

// The expected headers below spell out this length as 0x1E, so another name here needs another
// length there.
const ByteVec kTarget = ascii("ListingAdService.getAllListing");  // 30 bytes

}  // namespace

TEST(AmfPacket, RequestWithoutArgumentsHasAnEmptyStrictArrayBody) {
    // The body length 5 is the strict array marker and its four-byte count. Without arguments the
    // array is still written, with a count of 0.
    const auto expected = cat({bytes({0x00, 0x03,         // version 3
                                      0x00, 0x00,         // no headers
                                      0x00, 0x01,         // one message
                                      0x00, 0x1E}),       // target length 30
                               kTarget,
                               bytes({0x00, 0x02, '/', '1',        // response URI
                                      0x00, 0x00, 0x00, 0x05,      // body length
                                      0x0A, 0x00, 0x00, 0x00, 0x00})});  // strict array of 0
    EXPECT_EQ(hex(amf::encodeRequest("ListingAdService.getAllListing", "/1", {})), hex(expected));
}

TEST(AmfPacket, RequestArgumentsAreEachAmf3AfterTheSwitch) {
    // The shared part stops before the body length, which differs from one request to the next.
    const auto header = cat({bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x1E}), kTarget,
                             bytes({0x00, 0x02, '/', '1'})});
    // The length 8 is the five bytes of the array's start and three for the argument: 0x11 to
    // switch, 04 for an integer and its value 00. In the request below, each "ab" takes five
    // bytes, with 05 as its inline length (2 << 1 | 1), so the length is 5 + 5 + 5 = 0x0F.
    EXPECT_EQ(hex(amf::encodeRequest("ListingAdService.getAllListing", "/1", {std::int32_t(0)})),
              hex(cat({header, bytes({0x00, 0x00, 0x00, 0x08, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x11, 0x04, 0x00})})));
    // Every argument starts fresh reference tables: the second "ab" is written out again.
    EXPECT_EQ(hex(amf::encodeRequest("ListingAdService.getAllListing", "/1", {"ab", "ab"})),
              hex(cat({header, bytes({0x00, 0x00, 0x00, 0x0F, 0x0A, 0x00, 0x00, 0x00, 0x02, 0x11, 0x06, 0x05,
                                      'a', 'b', 0x11, 0x06, 0x05, 'a', 'b'})})));
}

TEST(AmfPacket, ReplyHasResponseNullAndAnAmf3Body) {
    // The target takes 11 bytes (0x0B), and the response is the four-letter text "null", not an
    // AMF null. The body is the switch, the integer marker and 7, so its length is 3.
    EXPECT_EQ(hex(amf::encodeReply("/1/onResult", std::int32_t(7))),
              hex(cat({bytes({0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x0B}), ascii("/1/onResult"),
                       bytes({0x00, 0x04}), ascii("null"), bytes({0x00, 0x00, 0x00, 0x03, 0x11, 0x04, 0x07})})));
}

TEST(AmfPacket, DecodesItsOwnRequestsAndReplies) {
    const auto request = amf::decodePacket(amf::encodeRequest("ListingService1.getListingByID", "/3",
                                                              {std::int32_t(0), Null{}}));
    EXPECT_EQ(request.version, 3);
    EXPECT_TRUE(request.headers.empty());
    ASSERT_EQ(request.messages.size(), 1u);
    EXPECT_EQ(request.messages[0].target, "ListingService1.getListingByID");
    EXPECT_EQ(request.messages[0].response, "/3");
    // The arguments come back as one list, because the request body is a strict array that wraps
    // them.
    EXPECT_TRUE(sameValue(list({std::int32_t(0), Null{}}), request.messages[0].body));

    const Value answer = list({std::make_shared<Item>(1, "Bait shop", 9.5), std::make_shared<Item>(2, "Marina", 0.0)});
    const auto reply = amf::decodePacket(amf::encodeReply("/3/onResult", answer));
    ASSERT_EQ(reply.messages.size(), 1u);
    EXPECT_EQ(reply.messages[0].target, "/3/onResult");
    EXPECT_EQ(reply.messages[0].response, "null");
    // The expected entries are sealed objects without a class name and not Item records, since the
    // decoder gives back the members and not the record type.
    EXPECT_TRUE(sameValue(list({sealed("", {{"id", std::int32_t(1)}, {"name", "Bait shop"}, {"price", 9.5}}),
                                sealed("", {{"id", std::int32_t(2)}, {"name", "Marina"}, {"price", 0.0}})}),
                          reply.messages[0].body));
}

TEST(AmfPacket, DecodesHeadersSeveralMessagesAndAmf0Bodies) {
    // The header value has an unknown length, so its end is found by decoding the object up to 00
    // 00 09. The first message states its length of 9, a marker and the eight bytes of 1.0. The
    // second leaves its length unknown and holds a strict array whose one element switches to AMF3
    // for the string "e", with 03 as its inline length of one.
    const auto b = cat({
        bytes({0x00, 0x00, 0x00, 0x01, 0x00, 0x0B}), ascii("Credentials"),
        bytes({0x01, 0xFF, 0xFF, 0xFF, 0xFF,  // must understand, length unknown
               0x03, 0x00, 0x01, 'u', 0x02, 0x00, 0x01, 'x', 0x00, 0x00, 0x09}),
        bytes({0x00, 0x02}),
        bytes({0x00, 0x0B}), ascii("/1/onResult"), bytes({0x00, 0x04}), ascii("null"),
        bytes({0x00, 0x00, 0x00, 0x09, 0x00, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}),
        bytes({0x00, 0x0B}), ascii("/2/onStatus"), bytes({0x00, 0x04}), ascii("null"),
        bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x11, 0x06, 0x03, 'e'}),
    });
    const auto p = amf::decodePacket(b);
    // The packet says version 0, yet its second body holds an AMF3 value. The 0x11 marker decides
    // the switch and not the version.
    EXPECT_EQ(p.version, 0);
    ASSERT_EQ(p.headers.size(), 1u);
    EXPECT_EQ(p.headers[0].name, "Credentials");
    EXPECT_TRUE(p.headers[0].mustUnderstand);
    EXPECT_TRUE(sameValue(object("", {{"u", "x"}}), p.headers[0].value));
    ASSERT_EQ(p.messages.size(), 2u);
    EXPECT_EQ(p.messages[0].target, "/1/onResult");
    // The AMF0 number is expected as a double, even though it is a whole number.
    EXPECT_TRUE(sameValue(1.0, p.messages[0].body));
    EXPECT_EQ(p.messages[1].target, "/2/onStatus");
    EXPECT_TRUE(sameValue(list({"e"}), p.messages[1].body));
}
