#include "platform/core/Value.h"

#include <cmath>

namespace cvl {

const Value* Object::find(std::string_view name) const {
    for (const auto& [k, v] : members)
        if (k == name) return &v;
    return nullptr;
}

void Object::set(std::string name, Value v) {
    for (auto& [k, old] : members)
        if (k == name) {
            old = std::move(v);
            return;
        }
    members.emplace_back(std::move(name), std::move(v));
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
