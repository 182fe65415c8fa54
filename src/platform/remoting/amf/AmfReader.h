#pragma once
// A bounds-checked reader of AMF0 and AMF3 values from outside input.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Value.h"
#include "platform/remoting/amf/Amf.h"

namespace cvl::amf {

// Reads values from one buffer, which must outlive the reader. Every failure is a DecodeError:
// reads past the end (or past a limit set by withLimit), unknown or unsupported markers, bad
// or cyclic references, nesting deeper than kMaxDepth, counts that the remaining bytes cannot
// hold, more objects or values than kMaxDecodedObjects and kMaxDecodedValues (Amf.h), and more
// decoded text than the text budget. A reference to a string, object or list is charged what
// it refers to once more: its text, and for a list or an object its objects and values.
//
// Reference scopes: readAmf0Value starts a fresh AMF0 table (one per header value or message
// body); each 0x11 switch starts fresh AMF3 string, object and traits tables, as does
// readAmf3Value. A reference to an entry still being read (a cycle) is rejected, so decoded
// values are trees, possibly sharing subtrees, but never cycles.
//
// Kinds: AMF0 numbers are doubles, AMF3 integers ints; AMF0 unsupported is undefined; XML
// (either kind) is Xml; ECMA arrays and AMF3 arrays are lists (ECMA entries under the keys
// "0", "1", ... in order go to the dense part, the rest to the named part); vectors are lists
// (a uint above INT32_MAX becomes a double); a dictionary is a list of [key, value] lists in
// the order sent; objects, typed or not, are objects with their class name, AMF3 sealed
// members first (sealedCount) and dynamic members after. The objects of one AMF3 traits entry
// share one Traits: their class name and sealed member names are decoded once.
class AmfReader {
public:
    explicit AmfReader(std::span<const std::uint8_t> bytes);

    std::uint8_t u8();
    std::uint16_t u16();
    std::uint32_t u32();
    std::string shortText();  // u16 length, then the bytes
    std::size_t left() const { return std::size_t(end_ - pos_); }

    Value readAmf0Value();
    Value readAmf3Value();

    // Runs read() with the input cut to the next n bytes, which it must use up exactly.
    template <class F> auto withLimit(std::size_t n, F read) {
        need(n);
        const auto* saved = end_;
        end_ = pos_ + n;
        auto v = read();
        if (pos_ != end_) fail("value shorter than its declared length");
        end_ = saved;
        return v;
    }

    [[noreturn]] static void fail(const char* what);

private:
    // What a part of the input decoded to: objects, values and bytes of text.
    struct Cost {
        std::size_t objects = 0;
        std::size_t values = 0;
        std::size_t text = 0;
    };
    // An entry of a reference table: the value, whether it is read in full, and, once it is,
    // what its subtree cost.
    struct Slot {
        Value value;
        bool done = false;
        Cost cost;
    };

    void need(std::size_t n) const {
        if (n > left()) fail("truncated input");
    }
    void needItems(std::uint64_t count, std::size_t bytesEach) const {
        if (count > left() / bytesEach) fail("count larger than the input can hold");
    }
    std::string_view take(std::size_t n);
    double f64();
    std::string text(std::string_view s);  // counted against the text budget
    static void enter(int depth);
    Value reference(const std::vector<Slot>& table, std::uint32_t index);

    void charge(const Cost& cost);
    void chargeValue() { charge({0, 1, 0}); }
    void chargeObject() { charge({1, 0, 0}); }
    // Fails unless `count` more values (objects) fit, before room is made for them.
    void needValues(std::uint64_t count) const;
    void needObjects(std::uint64_t count) const;
    Cost since(const Cost& start) const {
        return {spent_.objects - start.objects, spent_.values - start.values, spent_.text - start.text};
    }

    Value amf0(int depth);
    Value amf0Object(TraitsPtr traits, int depth);
    Value amf0EcmaArray(int depth);
    Value amf0StrictArray(int depth);
    Value amf3Switch(int depth);

    std::uint32_t u29();
    std::string_view amf3String();
    Value amf3(int depth);
    Value amf3Array(int depth);
    Value amf3Object(int depth);
    template <class Item> Value amf3Vector(int depth, std::size_t bytesEach, Item item);
    Value amf3VectorObject(int depth);
    Value amf3Dictionary(int depth);

    const std::uint8_t* pos_;
    const std::uint8_t* end_;
    Cost limit_;
    Cost spent_;
    std::vector<Slot> amf0Objects_;
    std::vector<std::string_view> amf3Strings_;
    std::vector<Slot> amf3Objects_;
    std::vector<TraitsPtr> amf3Traits_;  // shared with the objects decoded by them
};

}  // namespace cvl::amf
