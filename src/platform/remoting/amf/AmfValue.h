#pragma once
// Single AMF0 and AMF3 values, each with its own reference tables.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Value.h"

namespace cvl::amf {

std::vector<std::uint8_t> encodeAmf0(const Value& value);
std::vector<std::uint8_t> encodeAmf3(const Value& value);

// Decode exactly one value that fills the whole buffer; DecodeError otherwise.
Value decodeAmf0(std::span<const std::uint8_t> bytes);
Value decodeAmf3(std::span<const std::uint8_t> bytes);

}  // namespace cvl::amf
