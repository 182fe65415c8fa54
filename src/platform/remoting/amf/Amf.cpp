#include "platform/remoting/amf/Amf.h"

// Placeholder until the codec lands.
namespace cvl::amf {
std::vector<std::uint8_t> encodeRequest(const std::string&, const std::string&, const std::vector<Value>&) {
    throw std::logic_error("AMF codec not built yet");
}
std::vector<std::uint8_t> encodeReply(const std::string&, const Value&) {
    throw std::logic_error("AMF codec not built yet");
}
Packet decodePacket(std::span<const std::uint8_t>) { throw DecodeError("AMF codec not built yet"); }
}  // namespace cvl::amf
