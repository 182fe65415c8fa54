#pragma once
// Writers for single AMF0 and AMF3 values.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Value.h"

namespace cvl::amf {

// Deepest nesting of lists, objects and records that is written or read. A dictionary counts
// as two levels, since it is read as a list of [key, value] lists.
inline constexpr int kMaxDepth = 64;

// Writes AMF3 values. The string, object and traits reference tables live as long as the
// writer; the packet code uses one writer per value that follows a 0x11 switch, as the reader
// uses fresh tables after each switch.
//
// Kinds: an int outside the 29-bit range is written as a double; a list is an array (named
// part first, then the dense part); an object is written with its class name, its first
// sealedCount members as sealed members and the rest as dynamic members (the traits are made
// dynamic when members beyond the sealed ones exist, so none is lost); a record is an object
// with anonymous, sealed traits of its properties in declared order; xml is an XML value.
// Lists, objects, records, dates, bytes and xml are written by reference when written before.
// Throws std::length_error for a value the format cannot carry (too deep, too long).
class Amf3Writer {
public:
    explicit Amf3Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void write(const Value& value) { write(value, 0); }

private:
    void write(const Value& value, int depth);
    void writeU29(std::uint32_t v);
    void writeString(std::string_view s);  // a string without marker, inline or by reference
    void writeTraits(std::string_view className, bool dynamic,
                     const std::vector<std::string_view>& sealedNames);
    bool writeReference(const std::shared_ptr<const void>& p);
    void writeList(const List& list, int depth);
    void writeObject(const Object& object, int depth);
    void writeRecord(const ValueObject& record, int depth);

    std::vector<std::uint8_t>& out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::unordered_map<std::string, std::uint32_t> traits_;
    // Keeps every value written by reference alive, so that no address is reused by a
    // temporary (a record's property) while the writer runs.
    std::vector<std::shared_ptr<const void>> alive_;
};

// Writes AMF0 values. Its reference table (objects, records, lists) lives as long as the
// writer. Ints and doubles are numbers; a text longer than 65535 bytes is a long string; a list
// without named part is a strict array, one with a named part an ECMA array whose dense items
// come first under the keys "0", "1", ...; an object is an anonymous or typed object; a record
// an anonymous object of its properties; bytes, which AMF0 cannot carry, are written as AMF3
// after a 0x11 switch.
class Amf0Writer {
public:
    explicit Amf0Writer(std::vector<std::uint8_t>& out) : out_(out) {}
    void write(const Value& value) { write(value, 0); }
    // 0x11, then the value as AMF3 with its own tables.
    void writeAmf3(const Value& value);

private:
    void write(const Value& value, int depth);
    bool writeReference(const std::shared_ptr<const void>& p);
    void writeMember(std::string_view name, const Value& value, int depth);

    std::vector<std::uint8_t>& out_;
    std::unordered_map<const void*, std::uint32_t> objects_;
    std::vector<std::shared_ptr<const void>> alive_;
};

// Big-endian primitives shared by the writers and the packet code.
void putU8(std::vector<std::uint8_t>& out, std::uint8_t v);
void putU16(std::vector<std::uint8_t>& out, std::uint16_t v);
void putU32(std::vector<std::uint8_t>& out, std::uint32_t v);
void putDouble(std::vector<std::uint8_t>& out, double v);
void putBytes(std::vector<std::uint8_t>& out, std::string_view bytes);
// A text with a u16 length. Throws std::length_error above 65535 bytes.
void putShortText(std::vector<std::uint8_t>& out, std::string_view text);

}  // namespace cvl::amf
