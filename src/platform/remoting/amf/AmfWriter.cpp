/*
 * Turns a Value tree into AMF0 or AMF3 bytes appended to the caller's vector. Both writers switch
 * on the kind of the value and recurse into lists, objects and records with a depth that grows by
 * one per level. Containers are numbered in a table before their contents are written, so that
 * numbers follow the order in which a reader meets them, and a later occurrence becomes a short
 * index. The AMF0 writer hands byte arrays to a fresh AMF3 writer behind a switch marker. A value
 * that cannot be carried throws std::length_error, and the bytes appended up to that point stay in
 * the vector.
 */
#include "platform/remoting/amf/AmfWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <stdexcept>

#include "platform/core/ValueObject.h"
#include "platform/remoting/amf/AmfMarkers.h"

namespace cvl::amf {

void putU8(std::vector<std::uint8_t>& out, std::uint8_t v) { out.push_back(v); }

// High byte first: 0x1234 is appended as 0x12, 0x34.
void putU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

// Copies the bit pattern of the double, so negative zero, infinities and NaN keep their exact
// bits.
void putDouble(std::vector<std::uint8_t>& out, double v) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(std::uint8_t(bits >> shift));
}

void putBytes(std::vector<std::uint8_t>& out, std::string_view bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

void putShortText(std::vector<std::uint8_t>& out, std::string_view text) {
    // Tested before anything is appended, since the cast below would otherwise cut the length to
    // its low 16 bits.
    if (text.size() > 0xFFFF) throw std::length_error("AMF: text longer than 65535 bytes");
    putU16(out, std::uint16_t(text.size()));
    putBytes(out, text);
}

namespace {

// The outermost value has depth 0, so containers at depths 0 to 63 pass and one at 64 throws. Only
// lists, objects and records are tested; a number inside the deepest list is still written.
void checkDepth(int depth) {
    if (depth >= kMaxDepth) throw std::length_error("AMF: value nested too deeply");
}

// A view of the same memory, not a copy: it is valid only while the byte array lives and keeps its
// size.
std::string_view asText(const Bytes& b) {
    return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// A length-prefixed key for a traits table: same key, same traits.
std::string traitsKey(std::string_view className, bool dynamic,
                      const std::vector<std::string_view>& names) {
    std::string key;
    // The length in front keeps the joins apart: without it the names "ab", "c" and "a", "bc"
    // would give the same key. It is stored in the machine's byte order, which is fine because the
    // key never leaves the process.
    auto add = [&key](std::string_view s) {
        const auto n = std::uint32_t(s.size());
        key.append(reinterpret_cast<const char*>(&n), sizeof n);
        key.append(s);
    };
    // The flag is part of the key because traits with equal names but a different dynamic flag
    // have different headers on the wire.
    key.push_back(dynamic ? 'd' : 's');
    add(className);
    for (auto n : names) add(n);
    return key;
}

}  // namespace

// --- AMF3 --------------------------------------------------------------------------------

void Amf3Writer::writeU29(std::uint32_t v) {
    if (v > amf3::U29Max) throw std::length_error("AMF3: length or index beyond 29 bits");
    if (v < 0x80) {
        out_.push_back(std::uint8_t(v));
    } else if (v < 0x4000) {
        out_.push_back(std::uint8_t(0x80 | (v >> 7)));
        out_.push_back(std::uint8_t(v & 0x7F));
    } else if (v < 0x200000) {
        out_.push_back(std::uint8_t(0x80 | (v >> 14)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 7) & 0x7F)));
        out_.push_back(std::uint8_t(v & 0x7F));
    } else {
        out_.push_back(std::uint8_t(0x80 | (v >> 22)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 15) & 0x7F)));
        out_.push_back(std::uint8_t(0x80 | ((v >> 8) & 0x7F)));
        // The fourth byte carries eight full bits and needs no continuation flag: 7 + 7 + 7 + 8
        // makes 29.
        out_.push_back(std::uint8_t(v & 0xFF));
    }
}

// The low bit of the header tells the two forms apart. Text of 5 bytes seen for the first time
// starts with 5 << 1 | 1 = 11; a repeat of entry 3 is just 3 << 1 = 6.
void Amf3Writer::writeString(std::string_view s) {
    if (s.empty()) {  // always inline, never in the table
        out_.push_back(0x01);
        return;
    }
    if (auto it = strings_.find(std::string(s)); it != strings_.end()) {
        writeU29(it->second << 1);
        return;
    }
    // One of the 29 bits is the inline flag, so 28 are left for the length. Testing before the
    // shift also keeps the cast to 32 bits from losing anything.
    if (s.size() > (amf3::U29Max >> 1)) throw std::length_error("AMF3: text too long");
    writeU29(std::uint32_t(s.size() << 1) | 1);
    putBytes(out_, s);
    // The size before insertion is the index of the new entry, so indexes run 0, 1, 2 in the order
    // of first use. Member names, class names and text values share this table.
    strings_.emplace(std::string(s), std::uint32_t(strings_.size()));
}

// Returns true when the index was written and the value is finished; on false the caller must
// write the body. Identity is the address, not the content: two equal but separate lists are both
// written in full. The caller has already put out the type marker, which is the same for both
// forms.
bool Amf3Writer::writeReference(const std::shared_ptr<const void>& p) {
    if (auto it = objects_.find(p.get()); it != objects_.end()) {
        writeU29(it->second << 1);
        return true;
    }
    // Registered before the body is written, so a container gets a lower index than anything
    // inside it.
    objects_.emplace(p.get(), std::uint32_t(objects_.size()));
    alive_.push_back(p);
    return false;
}

void Amf3Writer::writeTraits(std::string_view className, bool dynamic,
                             const std::vector<std::string_view>& sealedNames) {
    auto key = traitsKey(className, dynamic, sealedNames);
    if (auto it = traits_.find(key); it != traits_.end()) {
        // Low bits 01 mean an inline object with known traits: entry 2 is written as 2 << 2 | 1 =
        // 9.
        writeU29((it->second << 2) | 0x01);
        return;
    }
    if (sealedNames.size() > (amf3::U29Max >> 4)) throw std::length_error("AMF3: too many members");
    // Low bits 11 announce an inline object with inline traits, 0x08 marks dynamic ones, and the
    // count sits above four flag bits. Two sealed names with dynamic members give 32 + 8 + 3 = 43.
    writeU29(std::uint32_t(sealedNames.size() << 4) | (dynamic ? 0x08 : 0) | 0x03);
    writeString(className);
    for (auto n : sealedNames) writeString(n);
    traits_.emplace(std::move(key), std::uint32_t(traits_.size()));
}

// The header holds the count of dense items only; the named part has no count and is closed by an
// empty string, which is written even when there are no named entries. Two dense items alone give
// 5, the empty string, then the two values.
void Amf3Writer::writeList(const List& list, int depth) {
    if (list.items.size() > (amf3::U29Max >> 1)) throw std::length_error("AMF3: list too long");
    writeU29(std::uint32_t(list.items.size() << 1) | 1);
    for (const auto& [key, v] : list.named) {
        if (key.empty()) continue;  // the empty key ends the named part; it cannot be carried
        writeString(key);
        write(v, depth + 1);
    }
    writeString({});
    for (const auto& v : list.items) write(v, depth + 1);
}

void Amf3Writer::writeObject(const Object& object, int depth) {
    const std::size_t sealed = object.sealedCount();
    // An object with two sealed members and a third beyond them is dynamic here even if it does
    // not say so itself.
    const bool dynamic = object.dynamic() || object.size() > sealed;
    std::vector<std::string_view> names;
    names.reserve(sealed);
    for (std::size_t i = 0; i < sealed; ++i) names.push_back(object.nameAt(i));
    writeTraits(object.className(), dynamic, names);
    // Sealed values go without names, so their order must match the names passed to writeTraits.
    for (std::size_t i = 0; i < sealed; ++i) write(object.valueAt(i), depth + 1);
    // Sealed traits fix the number of values, so no closing empty name follows.
    if (!dynamic) return;
    for (std::size_t i = sealed; i < object.size(); ++i) {
        const std::string_view name = object.nameAt(i);
        if (name.empty()) continue;  // the empty name ends the dynamic members
        writeString(name);
        write(object.valueAt(i), depth + 1);
    }
    writeString({});
}

// Records with the same property names in the same order share one traits entry, so only the first
// spells the names out.
void Amf3Writer::writeRecord(const ValueObject& record, int depth) {
    const auto props = record.properties();
    std::vector<std::string_view> names;
    names.reserve(props.size());
    for (const auto& p : props) names.push_back(p.name);
    writeTraits({}, false, names);
    for (std::size_t i = 0; i < props.size(); ++i) write(record.readProperty(i), depth + 1);
}

void Amf3Writer::write(const Value& value, int depth) {
    switch (value.kind()) {
    case Value::Kind::Undefined: out_.push_back(amf3::Undefined); return;
    case Value::Kind::Null: out_.push_back(amf3::Null); return;
    case Value::Kind::Bool: out_.push_back(*value.get<bool>() ? amf3::True : amf3::False); return;
    case Value::Kind::Int: {
        const auto i = *value.get<std::int32_t>();
        // 268435456, 2 to the power 28, is the first positive int that goes out as a double.
        if (i < amf3::IntMin || i > amf3::IntMax) {
            out_.push_back(amf3::Double);
            putDouble(out_, double(i));
        } else {
            out_.push_back(amf3::Integer);
            // The mask drops the top three bits, which for a value in range only repeat the sign
            // bit below them. -1 becomes 0x1FFFFFFF, four bytes of 0xFF.
            writeU29(std::uint32_t(i) & amf3::U29Max);
        }
        return;
    }
    case Value::Kind::Number:
        out_.push_back(amf3::Double);
        putDouble(out_, *value.get<double>());
        return;
    case Value::Kind::Text:
        out_.push_back(amf3::String);
        writeString(*value.text());
        return;
    case Value::Kind::Date: {
        const auto& d = *value.get<DatePtr>();
        out_.push_back(amf3::Date);
        if (writeReference(d)) return;
        // A date has no length, so the header is the bare inline flag.
        writeU29(1);
        putDouble(out_, d->millis);
        return;
    }
    case Value::Kind::List: {
        const auto& l = *value.get<ListPtr>();
        // Comes before the table lookup, so the limit also holds for a list that would be written
        // as a reference.
        checkDepth(depth);
        out_.push_back(amf3::Array);
        if (!writeReference(l)) writeList(*l, depth);
        return;
    }
    case Value::Kind::Object: {
        const auto& o = *value.get<ObjectPtr>();
        checkDepth(depth);
        out_.push_back(amf3::Object);
        if (!writeReference(o)) writeObject(*o, depth);
        return;
    }
    case Value::Kind::Record: {
        const auto& r = *value.get<RecordPtr>();
        checkDepth(depth);
        out_.push_back(amf3::Object);
        if (!writeReference(r)) writeRecord(*r, depth);
        return;
    }
    case Value::Kind::Bytes: {
        const auto& b = *value.get<BytesPtr>();
        out_.push_back(amf3::ByteArray);
        if (writeReference(b)) return;
        if (b->size() > (amf3::U29Max >> 1)) throw std::length_error("AMF3: byte array too long");
        writeU29(std::uint32_t(b->size() << 1) | 1);
        putBytes(out_, asText(*b));
        return;
    }
    case Value::Kind::Xml: {
        const auto& x = *value.get<XmlPtr>();
        out_.push_back(amf3::Xml);
        if (writeReference(x)) return;
        if (x->text.size() > (amf3::U29Max >> 1)) throw std::length_error("AMF3: xml too long");
        writeU29(std::uint32_t(x->text.size() << 1) | 1);
        putBytes(out_, x->text);
        return;
    }
    default: out_.push_back(amf3::Null); return;  // kinds with no wire form
    }
}

// --- AMF0 --------------------------------------------------------------------------------

void Amf0Writer::writeAmf3(const Value& value) {
    out_.push_back(amf0::AvmPlus);
    // The temporary writer starts with empty tables and depth 0, so nothing is shared between two
    // switches: the same byte array met twice is written in full both times.
    Amf3Writer(out_).write(value);
}

// Called before any marker is written, unlike the AMF3 version, because an AMF0 reference has a
// marker of its own.
bool Amf0Writer::writeReference(const std::shared_ptr<const void>& p) {
    if (auto it = objects_.find(p.get()); it != objects_.end()) {
        if (it->second <= 0xFFFF) {
            out_.push_back(amf0::Reference);
            putU16(out_, std::uint16_t(it->second));
            return true;
        }
        return false;  // beyond the u16 index range: written again in full
    }
    objects_.emplace(p.get(), std::uint32_t(objects_.size()));
    alive_.push_back(p);
    return false;
}

void Amf0Writer::writeMember(std::string_view name, const Value& value, int depth) {
    if (name.empty()) return;  // the empty name ends the members; it cannot be carried
    putShortText(out_, name);
    write(value, depth + 1);
}

void Amf0Writer::write(const Value& value, int depth) {
    // Closes ECMA arrays, objects and records: a zero name length, then the end marker. Strict
    // arrays do without it, as their count says where they stop.
    auto end = [this] {
        putU16(out_, 0);
        out_.push_back(amf0::ObjectEnd);
    };
    switch (value.kind()) {
    case Value::Kind::Undefined: out_.push_back(amf0::Undefined); return;
    case Value::Kind::Null: out_.push_back(amf0::Null); return;
    case Value::Kind::Bool:
        out_.push_back(amf0::Boolean);
        out_.push_back(*value.get<bool>() ? 1 : 0);
        return;
    case Value::Kind::Int:
        out_.push_back(amf0::Number);
        putDouble(out_, double(*value.get<std::int32_t>()));
        return;
    case Value::Kind::Number:
        out_.push_back(amf0::Number);
        putDouble(out_, *value.get<double>());
        return;
    case Value::Kind::Text: {
        const auto& s = *value.text();
        if (s.size() <= 0xFFFF) {
            out_.push_back(amf0::String);
            putShortText(out_, s);
        } else {
            if (s.size() > 0xFFFFFFFFu) throw std::length_error("AMF0: text too long");
            out_.push_back(amf0::LongString);
            putU32(out_, std::uint32_t(s.size()));
            putBytes(out_, s);
        }
        return;
    }
    case Value::Kind::Date:
        out_.push_back(amf0::Date);
        putDouble(out_, (*value.get<DatePtr>())->millis);
        putU16(out_, 0);  // time zone: unused, always 0
        return;
    case Value::Kind::List: {
        const auto& l = *value.get<ListPtr>();
        checkDepth(depth);
        if (writeReference(l)) return;
        const auto count = l->items.size() + l->named.size();
        if (count > 0xFFFFFFFFu) throw std::length_error("AMF0: list too long");
        if (l->named.empty()) {
            out_.push_back(amf0::StrictArray);
            putU32(out_, std::uint32_t(count));
            for (const auto& v : l->items) write(v, depth + 1);
            return;
        }
        out_.push_back(amf0::EcmaArray);
        putU32(out_, std::uint32_t(count));
        for (std::size_t i = 0; i < l->items.size(); ++i) {
            // The largest 64-bit index has 20 digits, so the conversion always fits. to_chars adds
            // no terminator, hence the view that ends at r.ptr.
            char key[24];
            auto r = std::to_chars(key, key + sizeof key, i);
            writeMember({key, r.ptr}, l->items[i], depth);
        }
        for (const auto& [k, v] : l->named) writeMember(k, v, depth);
        end();
        return;
    }
    case Value::Kind::Object: {
        const auto& o = *value.get<ObjectPtr>();
        checkDepth(depth);
        if (writeReference(o)) return;
        if (o->className().empty()) {
            out_.push_back(amf0::Object);
        } else {
            out_.push_back(amf0::TypedObject);
            putShortText(out_, o->className());
        }
        for (const auto& [k, v] : o->members()) writeMember(k, v, depth);
        end();
        return;
    }
    case Value::Kind::Record: {
        const auto& r = *value.get<RecordPtr>();
        checkDepth(depth);
        if (writeReference(r)) return;
        out_.push_back(amf0::Object);
        const auto props = r->properties();
        for (std::size_t i = 0; i < props.size(); ++i) writeMember(props[i].name, r->readProperty(i), depth);
        end();
        return;
    }
    case Value::Kind::Bytes: writeAmf3(value); return;
    case Value::Kind::Xml: {
        const auto& x = *value.get<XmlPtr>();
        if (x->text.size() > 0xFFFFFFFFu) throw std::length_error("AMF0: xml too long");
        out_.push_back(amf0::XmlDocument);
        putU32(out_, std::uint32_t(x->text.size()));
        putBytes(out_, x->text);
        return;
    }
    default: out_.push_back(amf0::Null); return;  // kinds with no wire form
    }
}

}  // namespace cvl::amf
