#pragma once
// AMF0 and AMF3 encoding and the AMF remoting packet.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace cvl::amf {

// A malformed packet or value. Carries only its message.
class DecodeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one packet may decode to, whatever its bytes: a cap on the objects (objects, lists,
// arrays, vectors, dictionaries and each of a dictionary's [key, value] pairs) and one on the
// values (every value read: members, elements, headers and bodies). A reference counts as
// much as what it refers to, again: the answer conversion makes a record of its own, with
// copies of the texts, for every reference to an object. The decoded text (including what
// references repeat) is held to kMinimumTextBudget, or twice the input when that is more.
// Past a cap, the decoding stops with a DecodeError before the memory is spent.
inline constexpr std::size_t kMaxDecodedObjects = 100'000;
inline constexpr std::size_t kMaxDecodedValues = 1'000'000;
inline constexpr std::size_t kMinimumTextBudget = std::size_t(16) << 20;

struct Header {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct Message {
    std::string target;    // "ListingAdService.getAllListing" or "/1/onResult"
    std::string response;  // "/1" or "null"
    Value body;
};

struct Packet {
    std::uint16_t version = 3;
    std::vector<Header> headers;
    std::vector<Message> messages;
};

// A request: version 3, no headers, one message whose body is an AMF0 strict array of the
// arguments, each written as AMF3 after the 0x11 switch.
std::vector<std::uint8_t> encodeRequest(const std::string& target, const std::string& response,
                                        const std::vector<Value>& arguments);

// A reply: version 3, no headers, one message with response "null" whose body is written as
// AMF3 after the 0x11 switch.
std::vector<std::uint8_t> encodeReply(const std::string& target, const Value& body);

// Decodes a whole packet. Throws DecodeError on malformed input; never reads out of bounds.
Packet decodePacket(std::span<const std::uint8_t> bytes);

}  // namespace cvl::amf
