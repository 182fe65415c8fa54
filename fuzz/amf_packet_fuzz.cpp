// Fuzzes the packet decoder. A packet that decodes must also survive a round trip: each body
// and header value, re-encoded as a reply, decodes again, and encoding that gives the same bytes.
// Each body is then converted into listing records, as a kept tree and as one given up.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/amf/Amf.h"
#include "valueObjects/LesitingReturn.h"

namespace {

void roundTrip(const std::string& target, const cvl::Value& value) {
    const auto once = cvl::amf::encodeReply(target, value);
    cvl::amf::Packet back;
    try {
        back = cvl::amf::decodePacket(once);
    } catch (const cvl::amf::DecodeError& e) {
        std::fprintf(stderr, "re-encoded value does not decode: %s\n", e.what());
        std::abort();
    }
    if (back.messages.size() != 1 || cvl::amf::encodeReply(target, back.messages[0].body) != once) {
        std::fprintf(stderr, "re-encoding is not stable\n");
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    cvl::amf::Packet packet;
    try {
        packet = cvl::amf::decodePacket(std::span<const std::uint8_t>(data, size));
    } catch (const cvl::amf::DecodeError&) {
        return 0;
    }
    // Decoded values are trees no deeper than the writers accept, so re-encoding cannot throw.
    for (const auto& h : packet.headers) roundTrip(h.name, h.value);
    for (const auto& m : packet.messages) roundTrip(m.target, m.body);
    const cvl::Answer listings = cvl::Answer::listOf(cvl::LesitingReturn::recordType());
    for (auto& m : packet.messages) {
        try {
            cvl::convertAnswer(listings, m.body);
            cvl::convertAnswer(listings, std::move(m.body));
        } catch (const cvl::AnswerConversionError&) {
        }
    }
    return 0;
}
