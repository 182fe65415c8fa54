/*
 * Decodes AMF0 and AMF3 bytes into Values by recursive descent: a marker byte picks the reader for
 * what follows, and one cursor moves through the input. Containers that hold nested values enter
 * their format's reference table before their members are read, so that indices follow the order
 * in which they open, and are marked done afterwards. Budgets for objects, values and text last
 * for the reader's whole life, and a reference is charged what its target cost. The tables, by
 * contrast, restart with each top-level AMF0 value or switch to AMF3.
 */
#include "platform/remoting/amf/AmfReader.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/remoting/amf/AmfMarkers.h"
#include "platform/remoting/amf/AmfWriter.h"

namespace cvl::amf {

namespace {

// Decoded text may exceed the input (a string reference repeats a text for two bytes), but
// never by more than this. For a gateway reply (at most 8 MiB) it is 16 MiB: with the object
// and value caps, what the worst reply decodes and converts to stays within a phone's means.
std::size_t textBudgetFor(std::size_t inputSize) {
    // Doubling is skipped where it would wrap around. An input of 1 MiB gets the 16 MiB minimum,
    // one of 20 MiB gets 40 MiB.
    return std::max(kMinimumTextBudget, inputSize > SIZE_MAX / 2 ? SIZE_MAX : inputSize * 2);
}

// Whether key is the decimal form of index ("0", "1", ... without leading zeros).
bool isIndexKey(std::string_view key, std::size_t index) {
    // Room for the 20 digits of the largest 64-bit index. Comparing text instead of parsing the
    // key keeps "01" apart from index 1.
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, index);
    return key == std::string_view(buf, std::size_t(r.ptr - buf));
}

}  // namespace

// Only pointers into `bytes` are kept, and the views in amf3Strings_ point there too, so the
// buffer must outlive the reader.
AmfReader::AmfReader(std::span<const std::uint8_t> bytes)
    : pos_(bytes.data()),
      end_(bytes.data() + bytes.size()),
      limit_{kMaxDecodedObjects, kMaxDecodedValues, textBudgetFor(bytes.size())} {}

// Always throws; callers rely on that and go on without a return of their own, as in the last
// cases of amf0().
void AmfReader::fail(const char* what) { throw DecodeError(std::string("AMF: ") + what); }

std::uint8_t AmfReader::u8() {
    need(1);
    return *pos_++;
}

std::uint16_t AmfReader::u16() {
    need(2);
    // Highest byte first: 01 2C gives 300.
    const auto v = std::uint16_t((pos_[0] << 8) | pos_[1]);
    pos_ += 2;
    return v;
}

std::uint32_t AmfReader::u32() {
    need(4);
    // Each byte is widened to unsigned before the shift, since a promoted int shifted by 24 could
    // reach its sign bit.
    const auto v = (std::uint32_t(pos_[0]) << 24) | (std::uint32_t(pos_[1]) << 16) |
                   (std::uint32_t(pos_[2]) << 8) | std::uint32_t(pos_[3]);
    pos_ += 4;
    return v;
}

double AmfReader::f64() {
    need(8);
    std::uint64_t bits = 0;
    // Builds the bits highest byte first, whatever the machine's own byte order, and then reads
    // them as a double.
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | pos_[i];
    pos_ += 8;
    return std::bit_cast<double>(bits);
}

// Gives a view into the input: nothing is copied or charged here. text() makes the charged copy.
std::string_view AmfReader::take(std::size_t n) {
    need(n);
    std::string_view s(reinterpret_cast<const char*>(pos_), n);
    pos_ += n;
    return s;
}

std::string AmfReader::text(std::string_view s) {
    // Compares with what is left instead of adding first: spent never passes the limit, so the
    // subtraction cannot wrap.
    if (s.size() > limit_.text - spent_.text) fail("decoded text exceeds its limit");
    spent_.text += s.size();
    return std::string(s);
}

// Checks all three budgets before spending from any. With 99,999 objects spent, a cost of one
// object passes and a cost of two fails.
void AmfReader::charge(const Cost& cost) {
    if (cost.objects > limit_.objects - spent_.objects) fail("more objects than a packet may decode to");
    if (cost.values > limit_.values - spent_.values) fail("more values than a packet may decode to");
    if (cost.text > limit_.text - spent_.text) fail("decoded text exceeds its limit");
    spent_.objects += cost.objects;
    spent_.values += cost.values;
    spent_.text += cost.text;
}

// Tests a declared count without spending it, so that a hopeless one fails before memory is
// reserved; the elements are charged as they are read.
void AmfReader::needValues(std::uint64_t count) const {
    if (count > limit_.values - spent_.values) fail("more values than a packet may decode to");
}

void AmfReader::needObjects(std::uint64_t count) const {
    if (count > limit_.objects - spent_.objects) fail("more objects than a packet may decode to");
}

std::string AmfReader::shortText() { return text(take(u16())); }

// Bounds the recursion and so the stack. A top-level value has depth 0, which lets kMaxDepth
// containers nest and no more.
void AmfReader::enter(int depth) {
    if (depth >= kMaxDepth) fail("value nested too deeply");
}

Value AmfReader::reference(const std::vector<Slot>& table, std::uint32_t index) {
    if (index >= table.size()) fail("reference to an unknown value");
    // Refusing an unfinished entry keeps a value from containing itself. Such a cycle of shared
    // pointers would never be freed, and the entry's cost is not known yet either.
    if (!table[index].done) fail("reference to a value that is still being read");
    // If a list of three integers cost one object and three values, each reference to it spends
    // that again, on top of the one value charged for the reference's own marker.
    charge(table[index].cost);  // what a copy of it would cost
    return table[index].value;
}

// --- AMF0 --------------------------------------------------------------------------------

Value AmfReader::readAmf0Value() {
    // AMF0 references reach only within one top-level value, so each header or body starts with an
    // empty table.
    amf0Objects_.clear();
    return amf0(0);
}

Value AmfReader::amf0(int depth) {
    const auto marker = u8();
    if (marker != amf0::AvmPlus) chargeValue();  // the AMF3 value after the switch is the value
    switch (marker) {
    case amf0::Number: return f64();
    case amf0::Boolean: return u8() != 0;
    case amf0::String: return shortText();
    case amf0::Object: return amf0Object(nullptr, depth);
    case amf0::Null: return Null{};
    case amf0::Undefined: return Undefined{};
    case amf0::Reference: return reference(amf0Objects_, u16());
    case amf0::EcmaArray: return amf0EcmaArray(depth);
    case amf0::StrictArray: return amf0StrictArray(depth);
    case amf0::Date: {
        // Unlike in AMF3, a date takes no entry in the reference table here.
        auto d = std::make_shared<Date>(Date{f64()});
        u16();  // time zone: ignored, the millis are UTC
        return d;
    }
    case amf0::LongString: return text(take(u32()));
    case amf0::Unsupported: return Undefined{};
    case amf0::XmlDocument: return std::make_shared<Xml>(Xml{text(take(u32()))});
    case amf0::TypedObject: {
        auto traits = std::make_shared<Traits>();
        // The class name stands before the members; after it a typed object reads like a plain
        // one, which comes with null traits.
        traits->className = shortText();
        return amf0Object(std::move(traits), depth);
    }
    case amf0::AvmPlus: return amf3Switch(depth);
    case amf0::MovieClip: fail("AMF0 movie clip is not supported");
    case amf0::RecordSet: fail("AMF0 record set is not supported");
    case amf0::ObjectEnd: fail("AMF0 object end outside an object");
    default: fail("unknown AMF0 marker");
    }
}

Value AmfReader::amf0Object(TraitsPtr traits, int depth) {
    enter(depth);
    // amf0() has already charged the object's own value, so the difference from here on covers the
    // object and its members alone; a reference pays for its own marker.
    const Cost start = spent_;
    chargeObject();
    auto object = std::make_shared<Object>(std::move(traits));
    // An index, not a pointer or reference: reading the members may grow the table and move its
    // entries.
    const auto slot = amf0Objects_.size();
    amf0Objects_.push_back({Value(object), false, {}});
    for (;;) {
        const auto n = u16();
        // An empty name ends the members and must be followed by the end marker.
        if (n == 0) {
            if (u8() != amf0::ObjectEnd) fail("AMF0 empty member name without object end");
            break;
        }
        auto name = text(take(n));
        auto v = amf0(depth + 1);
        object->add(std::move(name), std::move(v));
    }
    // From here on references may use the entry, at the cost worked out next.
    amf0Objects_[slot].done = true;
    amf0Objects_[slot].cost = since(start);
    return object;
}

Value AmfReader::amf0EcmaArray(int depth) {
    enter(depth);
    u32();  // the count is a hint only; the entries run to the object end
    const Cost start = spent_;
    chargeObject();
    auto list = std::make_shared<List>();
    const auto slot = amf0Objects_.size();
    amf0Objects_.push_back({Value(list), false, {}});
    for (;;) {
        const auto n = u16();
        if (n == 0) {
            if (u8() != amf0::ObjectEnd) fail("AMF0 empty key without object end");
            break;
        }
        const auto key = take(n);
        // Keys that count up from "0" become items; the first other key ends that for good. With
        // "0", "1", "x", "2", the last one stays a named entry, which keeps the order of the
        // entries.
        if (list->named.empty() && isIndexKey(key, list->items.size())) {
            list->items.push_back(amf0(depth + 1));
        } else {
            auto name = text(key);
            auto v = amf0(depth + 1);
            list->named.emplace_back(std::move(name), std::move(v));
        }
    }
    amf0Objects_[slot].done = true;
    amf0Objects_[slot].cost = since(start);
    return list;
}

Value AmfReader::amf0StrictArray(int depth) {
    enter(depth);
    const auto count = u32();
    // An element takes at least its marker byte, so a count beyond the bytes left fails before
    // reserve() allocates for it.
    needItems(count, 1);
    needValues(count);
    const Cost start = spent_;
    chargeObject();
    auto list = std::make_shared<List>();
    const auto slot = amf0Objects_.size();
    amf0Objects_.push_back({Value(list), false, {}});
    list->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list->items.push_back(amf0(depth + 1));
    amf0Objects_[slot].done = true;
    amf0Objects_[slot].cost = since(start);
    return list;
}

// Strings, objects and traits are numbered anew after every switch. Clearing here cannot harm an
// outer AMF3 value, since AMF3 never leads back into AMF0.
Value AmfReader::amf3Switch(int depth) {
    amf3Strings_.clear();
    amf3Objects_.clear();
    amf3Traits_.clear();
    return amf3(depth);
}

// --- AMF3 --------------------------------------------------------------------------------

Value AmfReader::readAmf3Value() { return amf3Switch(0); }

// Reads one to four bytes. In the first three the high bit says that another follows and seven
// bits count; the fourth gives all eight. 81 00 is 128, and FF FF FF FF is 0x1FFFFFFF, the largest
// value.
std::uint32_t AmfReader::u29() {
    std::uint32_t v = 0;
    for (int i = 0; i < 3; ++i) {
        const auto b = u8();
        if (!(b & 0x80)) return (v << 7) | b;
        v = (v << 7) | (b & 0x7F);
    }
    return (v << 8) | u8();
}

// The lowest bit of the header tells an inline text (1) from a reference (0), and the rest is its
// length or index: 0x07 announces three bytes, 0x02 refers to entry 1. The other AMF3 headers use
// that bit alike.
std::string_view AmfReader::amf3String() {
    const auto h = u29();
    if (!(h & 1)) {
        const auto index = h >> 1;
        if (index >= amf3Strings_.size()) fail("reference to an unknown string");
        return amf3Strings_[index];
    }
    const auto s = take(h >> 1);
    // The empty string takes no entry, as the format has it; storing it would shift every later
    // index.
    if (!s.empty()) amf3Strings_.push_back(s);
    return s;
}

Value AmfReader::amf3(int depth) {
    chargeValue();
    switch (u8()) {
    case amf3::Undefined: return Undefined{};
    case amf3::Null: return Null{};
    case amf3::False: return false;
    case amf3::True: return true;
    case amf3::Integer: {
        const auto v = u29();
        // Bit 28 is the sign and is spread over the top three bits: 0x1FFFFFFF becomes -1,
        // 0x10000000 becomes -268435456, and 5 stays 5.
        return std::int32_t((v & 0x10000000) ? (v | 0xE0000000) : v);
    }
    case amf3::Double: return f64();
    case amf3::String: return text(amf3String());
    case amf3::XmlDocument:
    case amf3::Xml: {
        const auto h = u29();
        if (!(h & 1)) return reference(amf3Objects_, h >> 1);
        const Cost start = spent_;
        Value x = std::make_shared<Xml>(Xml{text(take(h >> 1))});
        // Nothing nested can refer to it, so it is entered as done. Its cost is the text, which
        // every reference spends again.
        amf3Objects_.push_back({x, true, since(start)});
        return x;
    }
    case amf3::Date: {
        const auto h = u29();
        if (!(h & 1)) return reference(amf3Objects_, h >> 1);
        Value d = std::make_shared<Date>(Date{f64()});
        // The value charged at the marker covers a date, so a reference to it has nothing more to
        // pay.
        amf3Objects_.push_back({d, true, {}});
        return d;
    }
    case amf3::Array: return amf3Array(depth);
    case amf3::Object: return amf3Object(depth);
    case amf3::ByteArray: {
        const auto h = u29();
        if (!(h & 1)) return reference(amf3Objects_, h >> 1);
        const auto s = take(h >> 1);
        Value b = std::make_shared<Bytes>(s.begin(), s.end());
        amf3Objects_.push_back({b, true, {}});
        return b;
    }
    case amf3::VectorInt:
        return amf3Vector(depth, 4, [this] { return Value(std::int32_t(u32())); });
    case amf3::VectorUint:
        return amf3Vector(depth, 4, [this] {
            const auto v = u32();
            // Values above 2147483647 do not fit the signed type and become doubles, which hold
            // every 32-bit integer exactly.
            return v > 0x7FFFFFFFu ? Value(double(v)) : Value(std::int32_t(v));
        });
    case amf3::VectorDouble: return amf3Vector(depth, 8, [this] { return Value(f64()); });
    case amf3::VectorObject: return amf3VectorObject(depth);
    case amf3::Dictionary: return amf3Dictionary(depth);
    default: fail("unknown AMF3 marker");
    }
}

Value AmfReader::amf3Array(int depth) {
    const auto h = u29();
    if (!(h & 1)) return reference(amf3Objects_, h >> 1);
    enter(depth);
    const std::uint32_t count = h >> 1;
    const Cost start = spent_;
    chargeObject();
    auto list = std::make_shared<List>();
    const auto slot = amf3Objects_.size();
    amf3Objects_.push_back({Value(list), false, {}});
    for (;;) {
        // The named entries come first and end at an empty key; the `count` items announced in the
        // header follow them.
        const auto key = amf3String();
        if (key.empty()) break;
        auto name = text(key);
        auto v = amf3(depth + 1);
        list->named.emplace_back(std::move(name), std::move(v));
    }
    // Checked only now because the named entries use up bytes and budget as well.
    needItems(count, 1);
    needValues(count);
    list->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list->items.push_back(amf3(depth + 1));
    amf3Objects_[slot].done = true;
    amf3Objects_[slot].cost = since(start);
    return list;
}

Value AmfReader::amf3Object(int depth) {
    const auto h = u29();
    if (!(h & 1)) return reference(amf3Objects_, h >> 1);
    TraitsPtr traits;
    // From the lowest bit up, the header says: inline object, inline traits, externalizable,
    // dynamic, then the number of sealed names. 0x23 is an inline object with new, non-dynamic
    // traits and two names; 0x05 is one that reuses traits entry 1.
    if (!(h & 2)) {
        const std::size_t index = h >> 2;
        if (index >= amf3Traits_.size()) fail("reference to unknown traits");
        traits = amf3Traits_[index];
    } else {
        // Such an object's bytes follow a layout known only to its class, so they cannot even be
        // skipped.
        if (h & 4) fail("externalizable AMF3 object of an unknown class");
        auto t = std::make_shared<Traits>();
        t->dynamic = (h & 8) != 0;
        t->className = text(amf3String());
        const std::uint32_t count = h >> 4;
        needItems(count, 1);
        needValues(count);  // each object of these traits reads as many values
        t->sealedNames.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) t->sealedNames.push_back(text(amf3String()));
        traits = std::move(t);
        // Entered before any member is read, so that a nested object of the same class can already
        // refer to these traits.
        amf3Traits_.push_back(traits);
    }
    enter(depth);
    const auto sealed = traits->sealedNames.size();
    // Repeated for reused traits: a header of a few bytes can call for many sealed values, so the
    // counts are checked before each object is made.
    needItems(sealed, 1);
    needValues(sealed);

    const Cost start = spent_;
    chargeObject();
    auto object = std::make_shared<Object>(traits);
    const auto slot = amf3Objects_.size();
    amf3Objects_.push_back({Value(object), false, {}});
    // Sealed values carry no names; they arrive in the order of the traits' names. Dynamic
    // members, if any, follow as name and value pairs up to an empty name.
    for (std::size_t i = 0; i < sealed; ++i) object->valueAt(i) = amf3(depth + 1);
    if (traits->dynamic) {
        for (;;) {
            const auto key = amf3String();
            if (key.empty()) break;
            auto name = text(key);
            auto v = amf3(depth + 1);
            object->add(std::move(name), std::move(v));
        }
    }
    amf3Objects_[slot].done = true;
    amf3Objects_[slot].cost = since(start);
    return object;
}

// Reads vectors of plain numbers, whose items are `bytesEach` bytes without markers; the exact
// size is therefore checked up front and the items are charged in one go.
template <class Item> Value AmfReader::amf3Vector(int depth, std::size_t bytesEach, Item item) {
    const auto h = u29();
    if (!(h & 1)) return reference(amf3Objects_, h >> 1);
    enter(depth);
    const std::uint32_t count = h >> 1;
    u8();  // fixed-length flag
    needItems(count, bytesEach);
    const Cost start = spent_;
    charge({1, count, 0});  // the list and its items, read here rather than by amf3()
    auto list = std::make_shared<List>();
    list->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list->items.push_back(item());
    // Numbers cannot refer back or add entries of their own, so the list can be entered after
    // reading and still gets the right index.
    amf3Objects_.push_back({Value(list), true, since(start)});
    return list;
}

Value AmfReader::amf3VectorObject(int depth) {
    const auto h = u29();
    if (!(h & 1)) return reference(amf3Objects_, h >> 1);
    enter(depth);
    const std::uint32_t count = h >> 1;
    u8();            // fixed-length flag
    // Must be read although it is dropped: an inline name takes an entry in the string table that
    // later references count on.
    amf3String();    // element type name: not kept
    needItems(count, 1);
    needValues(count);
    const Cost start = spent_;
    chargeObject();
    auto list = std::make_shared<List>();
    const auto slot = amf3Objects_.size();
    amf3Objects_.push_back({Value(list), false, {}});
    list->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) list->items.push_back(amf3(depth + 1));
    amf3Objects_[slot].done = true;
    amf3Objects_[slot].cost = since(start);
    return list;
}

Value AmfReader::amf3Dictionary(int depth) {
    const auto h = u29();
    if (!(h & 1)) return reference(amf3Objects_, h >> 1);
    // One dictionary uses two levels of nesting, hence depth + 2 for keys and values below.
    enter(depth + 1);  // the list and its [key, value] pairs
    const std::uint32_t count = h >> 1;
    u8();  // weak-keys flag
    // A pair takes at least two bytes, the markers of its key and value, and becomes an object of
    // its own, so all three budgets are tested before reserve().
    needItems(count, 2);
    needObjects(count);
    needValues(count);
    const Cost start = spent_;
    chargeObject();
    auto list = std::make_shared<List>();
    const auto slot = amf3Objects_.size();
    amf3Objects_.push_back({Value(list), false, {}});
    list->items.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Two pairs of plain keys and values cost three objects with the list, and six values: two
        // pairs, two keys and two values.
        charge({1, 1, 0});  // the pair, and its place in the list
        // A pair gets no entry in the reference table: it exists only in the decoded form, and an
        // extra entry would shift later indices.
        auto pair = std::make_shared<List>();
        pair->items.reserve(2);
        pair->items.push_back(amf3(depth + 2));
        pair->items.push_back(amf3(depth + 2));
        list->items.push_back(std::move(pair));
    }
    amf3Objects_[slot].done = true;
    amf3Objects_[slot].cost = since(start);
    return list;
}

}  // namespace cvl::amf
