/*
 * Gives the one-byte codes that open each encoded value, in two separate sets, and the bounds of
 * AMF3 integers. The same byte differs between the sets, 0x05 being null in AMF0 and a double in
 * AMF3, so a reader must know which format it is in.
 */
#pragma once
// Type markers of AMF0 and AMF3.
#include <cstdint>

namespace cvl::amf {

namespace amf0 {
// AvmPlus is the switch: the value behind it is written in AMF3.
inline constexpr std::uint8_t Number = 0x00, Boolean = 0x01, String = 0x02, Object = 0x03,
                              MovieClip = 0x04, Null = 0x05, Undefined = 0x06, Reference = 0x07,
                              EcmaArray = 0x08, ObjectEnd = 0x09, StrictArray = 0x0A, Date = 0x0B,
                              LongString = 0x0C, Unsupported = 0x0D, RecordSet = 0x0E,
                              XmlDocument = 0x0F, TypedObject = 0x10, AvmPlus = 0x11;
}

namespace amf3 {
inline constexpr std::uint8_t Undefined = 0x00, Null = 0x01, False = 0x02, True = 0x03,
                              Integer = 0x04, Double = 0x05, String = 0x06, XmlDocument = 0x07,
                              Date = 0x08, Array = 0x09, Object = 0x0A, Xml = 0x0B,
                              ByteArray = 0x0C, VectorInt = 0x0D, VectorUint = 0x0E,
                              VectorDouble = 0x0F, VectorObject = 0x10, Dictionary = 0x11;

// An AMF3 integer is 29 bits in two's complement; numbers outside these bounds need the Double
// form.
inline constexpr std::int32_t IntMin = -(1 << 28);      // -268435456
inline constexpr std::int32_t IntMax = (1 << 28) - 1;   // 268435455
// The variable-length form holds three groups of 7 bits and one of 8, 29 in all.
inline constexpr std::uint32_t U29Max = (1u << 29) - 1;
}  // namespace amf3

}  // namespace cvl::amf
