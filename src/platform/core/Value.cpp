#include "platform/core/Value.h"

#include <algorithm>
#include <cmath>

namespace cvl {

namespace {

// The traits of anonymous dynamic objects, shared by all of them.
const TraitsPtr& anonymousTraits() {
    static const TraitsPtr traits = std::make_shared<const Traits>();
    return traits;
}

}  // namespace

Object::Object() : traits_(anonymousTraits()) {}

Object::Object(TraitsPtr traits) : traits_(traits ? std::move(traits) : anonymousTraits()) {
    values_.resize(traits_->sealedNames.size());
}

Object::Object(std::string className, std::vector<std::pair<std::string, Value>> members, std::size_t sealedCount,
               bool dynamic) {
    sealedCount = std::min(sealedCount, members.size());
    if (className.empty() && sealedCount == 0 && dynamic) {
        traits_ = anonymousTraits();
    } else {
        auto traits = std::make_shared<Traits>();
        traits->className = std::move(className);
        traits->dynamic = dynamic;
        for (std::size_t i = 0; i < sealedCount; ++i) traits->sealedNames.push_back(std::move(members[i].first));
        traits_ = std::move(traits);
    }
    values_.reserve(members.size());
    for (auto& [name, value] : members) values_.push_back(std::move(value));
    for (std::size_t i = sealedCount; i < members.size(); ++i) dynamicNames_.push_back(std::move(members[i].first));
}

const Value* Object::find(std::string_view name) const {
    for (std::size_t i = 0; i < size(); ++i)
        if (nameAt(i) == name) return &values_[i];
    return nullptr;
}

void Object::set(std::string name, Value v) {
    for (std::size_t i = 0; i < size(); ++i)
        if (nameAt(i) == name) {
            values_[i] = std::move(v);
            return;
        }
    add(std::move(name), std::move(v));
}

void Object::add(std::string name, Value v) {
    values_.push_back(std::move(v));
    dynamicNames_.push_back(std::move(name));
}

Value::Value(const std::optional<std::string>& s) {
    if (s) v_ = *s;
    else v_ = Null{};
}
Value::Value(DatePtr d) { if (d) v_ = std::move(d); else v_ = Null{}; }
Value::Value(ListPtr l) { if (l) v_ = std::move(l); else v_ = Null{}; }
Value::Value(ObjectPtr o) { if (o) v_ = std::move(o); else v_ = Null{}; }
Value::Value(RecordPtr r) { if (r) v_ = std::move(r); else v_ = Null{}; }
Value::Value(BytesPtr b) { if (b) v_ = std::move(b); else v_ = Null{}; }
Value::Value(XmlPtr x) { if (x) v_ = std::move(x); else v_ = Null{}; }
Value::Value(MetadataPtr m) { if (m) v_ = std::move(m); else v_ = Null{}; }

std::optional<std::string> Value::optionalText() const {
    if (auto* s = text()) return *s;
    return std::nullopt;
}

bool Value::identical(const Value& other) const {
    if (v_.index() != other.v_.index()) return false;
    return std::visit(
        [&](const auto& a) -> bool {
            using T = std::decay_t<decltype(a)>;
            const auto& b = std::get<T>(other.v_);
            if constexpr (std::is_same_v<T, Undefined> || std::is_same_v<T, Null>) return true;
            else return a == b;  // doubles: NaN != NaN; shared_ptr: identity
        },
        v_);
}

std::string joinText(const std::optional<std::string>& s) { return s ? *s : std::string("null"); }

Value makeList(std::vector<Value> items) {
    auto l = std::make_shared<List>();
    l->items = std::move(items);
    return Value(std::move(l));
}

}  // namespace cvl
