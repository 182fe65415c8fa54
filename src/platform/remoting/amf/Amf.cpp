/*
 * Frames values into AMF packets and takes packets apart again. Encoding leaves the values to the
 * AMF0 and AMF3 writers and patches the body's length in once it is known. Decoding runs one
 * AmfReader over the whole packet, so its budgets for objects, values and text add up across all
 * headers and messages. Each decoding function also refuses bytes left over at the end.
 */
#include "platform/remoting/amf/Amf.h"

#include "platform/remoting/amf/AmfMarkers.h"
#include "platform/remoting/amf/AmfReader.h"
#include "platform/remoting/amf/AmfValue.h"
#include "platform/remoting/amf/AmfWriter.h"

namespace cvl::amf {

namespace {

constexpr std::uint16_t kVersion = 3;
// Stands for a body length the sender did not state; readBody() then reads the value without a
// bound of its own.
constexpr std::uint32_t kUnknownLength = 0xFFFFFFFF;

// Version 3, no headers, one message; body() writes the body after the length field, which
// is then filled in.
template <class Body>
std::vector<std::uint8_t> onePacket(std::string_view target, std::string_view response, Body body) {
    std::vector<std::uint8_t> out;
    putU16(out, kVersion);
    putU16(out, 0);
    putU16(out, 1);
    putShortText(out, target);
    putShortText(out, response);
    const auto lengthAt = out.size();
    putU32(out, 0);
    body(out);
    // The four bytes of the length field do not count. A body of 300 bytes is stored as 00 00 01
    // 2C, highest byte first.
    const auto length = out.size() - lengthAt - 4;
    // Equality fails too: that length would read back as unknown.
    if (length >= kUnknownLength) throw std::length_error("AMF: message body too long");
    for (int i = 0; i < 4; ++i) out[lengthAt + i] = std::uint8_t(length >> (24 - 8 * i));
    return out;
}

// A body starts as AMF0 in either case; AMF3 comes only behind the switch marker.
Value readBody(AmfReader& in) {
    const auto length = in.u32();
    if (length == kUnknownLength) return in.readAmf0Value();
    return in.withLimit(length, [&] { return in.readAmf0Value(); });
}

}  // namespace

std::vector<std::uint8_t> encodeRequest(const std::string& target, const std::string& response,
                                        const std::vector<Value>& arguments) {
    return onePacket(target, response, [&](std::vector<std::uint8_t>& out) {
        // The array's count field has 32 bits, so a larger size would be cut short by the cast
        // below.
        if (arguments.size() > 0xFFFFFFFFu) throw std::length_error("AMF: too many arguments");
        out.push_back(amf0::StrictArray);
        putU32(out, std::uint32_t(arguments.size()));
        Amf0Writer body(out);
        for (const auto& a : arguments) body.writeAmf3(a);  // fresh AMF3 tables per argument
    });
}

std::vector<std::uint8_t> encodeReply(const std::string& target, const Value& body) {
    return onePacket(target, "null", [&](std::vector<std::uint8_t>& out) { Amf0Writer(out).writeAmf3(body); });
}

Packet decodePacket(std::span<const std::uint8_t> bytes) {
    AmfReader in(bytes);
    Packet packet;
    packet.version = in.u16();
    const auto headerCount = in.u16();
    for (std::uint16_t i = 0; i < headerCount; ++i) {
        Header h;
        h.name = in.shortText();
        h.mustUnderstand = in.u8() != 0;
        h.value = readBody(in);
        packet.headers.push_back(std::move(h));
    }
    const auto messageCount = in.u16();
    for (std::uint16_t i = 0; i < messageCount; ++i) {
        Message m;
        m.target = in.shortText();
        m.response = in.shortText();
        m.body = readBody(in);
        packet.messages.push_back(std::move(m));
    }
    // Leftover bytes mean that the counts and the content disagree, so the whole packet is
    // refused.
    if (in.left() != 0) AmfReader::fail("bytes after the last message");
    return packet;
}

std::vector<std::uint8_t> encodeAmf0(const Value& value) {
    std::vector<std::uint8_t> out;
    Amf0Writer(out).write(value);
    return out;
}

// Writes bare AMF3, without the 0x11 switch that precedes it inside a packet; decodeAmf3() expects
// the same form.
std::vector<std::uint8_t> encodeAmf3(const Value& value) {
    std::vector<std::uint8_t> out;
    Amf3Writer(out).write(value);
    return out;
}

Value decodeAmf0(std::span<const std::uint8_t> bytes) {
    AmfReader in(bytes);
    auto v = in.readAmf0Value();
    if (in.left() != 0) AmfReader::fail("bytes after the value");
    return v;
}

Value decodeAmf3(std::span<const std::uint8_t> bytes) {
    AmfReader in(bytes);
    auto v = in.readAmf3Value();
    if (in.left() != 0) AmfReader::fail("bytes after the value");
    return v;
}

}  // namespace cvl::amf
