#pragma once
// Helpers of the record tests: an event log over several sources, list texts, value matching,
// and the table, identity, error and write checks shared by the record type tests.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/EntityMetadata.h"
#include "platform/core/EventSource.h"
#include "platform/core/Value.h"
#include "platform/core/ValueObject.h"

namespace cvl::test {

struct LoggedEvent {
    const EventSource* source;
    std::string property;
    Value oldValue;
    Value newValue;
};

// Declare the log before the sources it listens to, so that they go first.
class EventLog {
public:
    void listen(const EventSource& source) {
        const_cast<EventSource&>(source).addListener(
            [this](const PropertyChangeEvent& e) { events.push_back({e.source, e.property, e.oldValue, e.newValue}); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.property);
        return out;
    }
    void clear() { events.clear(); }
    std::vector<LoggedEvent> events;
};

// Identical values, or two NaNs.
inline bool sameValue(const Value& a, const Value& b) {
    if (a.identical(b)) return true;
    const double* x = a.get<double>();
    const double* y = b.get<double>();
    return x && y && std::isnan(*x) && std::isnan(*y);
}

inline std::vector<std::string> texts(const ListPtr& list) {
    std::vector<std::string> out;
    if (list)
        for (const auto& v : list->items) out.push_back(v.text() ? *v.text() : "<not a text>");
    return out;
}

inline ListPtr listOf(const Value& v) {
    const ListPtr* l = v.get<ListPtr>();
    return l ? *l : nullptr;
}

// One record type's table: its properties in order, one kind letter each, its required ones.
struct TypeCase {
    const char* type;
    std::vector<std::string> properties;
    std::string kinds;  // S String, I int, N Number, D Date, O Object
    std::vector<std::string> required;
    bool identityById;
};

inline const char* kindName(char k) {
    switch (k) {
    case 'S': return "String";
    case 'I': return "int";
    case 'N': return "Number";
    case 'D': return "Date";
    default: return "Object";
    }
}

// The record's metadata lists the table, each property's kind and initial value, nothing else, and is valid.
inline void expectTypeTable(const TypeCase& c, const RecordPtr& r) {
    MetadataPtr m = r->_model();
    EXPECT_EQ(r->entityName(), c.type);
    EXPECT_EQ(m->getEntityName(), c.type);
    for (const auto& list :
         {m->getProperties(), m->getDataProperties(), m->getNonDerivedProperties(), m->getUnguardedProperties()})
        EXPECT_EQ(texts(list), c.properties);
    EXPECT_EQ(texts(m->getRequiredProperties()), c.required);
    ASSERT_EQ(c.kinds.size(), c.properties.size());
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
        const std::string& p = c.properties[i];
        EXPECT_EQ(m->getPropertyType(p), kindName(c.kinds[i])) << p;
        EXPECT_TRUE(m->isAvailable(p)) << p;
        EXPECT_TRUE(m->getDependants(p)->items.empty()) << p;
        const Value initial = m->getValue(p);
        switch (c.kinds[i]) {
        case 'I': EXPECT_TRUE(initial.identical(Value(std::int32_t(0)))) << p; break;
        case 'N': EXPECT_TRUE(std::isnan(*initial.get<double>())) << p; break;
        default: EXPECT_TRUE(initial.isNull()) << p; break;
        }
    }
    for (const auto& empty : {m->getAssociationProperties(), m->getGuardedProperties(), m->getCollectionProperties(),
                              m->getDependedOnServices(), m->getSourceProperties()})
        EXPECT_TRUE(empty->items.empty());
    EXPECT_TRUE(m->isValid());
    EXPECT_TRUE(m->invalidConstraints()->items.empty());
    EXPECT_TRUE(m->validationFailureMessages()->items.empty());
}

// Each call gives a new identity map, holding the current id for types known by it and nothing otherwise.
// Returns the map read after id was set to 9.
inline ObjectPtr expectIdentityMap(const TypeCase& c, const RecordPtr& r) {
    const auto id = std::size_t(r->propertyIndex("id"));
    ObjectPtr first = r->_model()->getIdentityMap();
    r->writeProperty(id, Value(std::int32_t(9)));
    ObjectPtr second = r->_model()->getIdentityMap();
    EXPECT_NE(first, second);
    if (!c.identityById) {
        EXPECT_TRUE(first->empty());
        EXPECT_TRUE(second->empty());
        return second;
    }
    EXPECT_EQ(first->size(), 1u);
    EXPECT_EQ(second->size(), 1u);
    if (first->size() == 1u) {
        EXPECT_TRUE(first->find("id")->identical(Value(std::int32_t(0))));
    }
    if (second->size() == 1u) {
        EXPECT_TRUE(second->find("id")->identical(Value(std::int32_t(9))));
    }
    return second;
}

// A by-name call on a type's metadata and the error text it must raise.
struct ErrorCase {
    const char* type;
    std::function<void(EntityMetadata&)> call;
    std::string message;
};

// The call raises the entity error with the case's text, and the record announces nothing.
inline void expectEntityError(const ErrorCase& c, const RecordPtr& r) {
    SCOPED_TRACE(c.message);
    EventLog log;
    log.listen(*r);
    try {
        c.call(*r->_model());
        ADD_FAILURE() << "no error";
    } catch (const EntityError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_TRUE(log.events.empty());
}

// One write by name: the values written before listening, the one written, whether it announces, what is held.
struct WriteCase {
    const char* what;
    const char* type;
    const char* property;
    std::vector<Value> before;  // written before listening
    Value written;
    bool raises;
    Value after;
};

// The write holds the expected value and announces one event (source, name, old, new) exactly when it raises.
inline void expectWrite(const WriteCase& c, const RecordPtr& r) {
    MetadataPtr m = r->_model();
    for (const Value& v : c.before) m->setValue(c.property, v);
    const Value old = m->getValue(c.property);
    EventLog log;
    log.listen(*r);

    m->setValue(c.property, c.written);

    EXPECT_TRUE(sameValue(m->getValue(c.property), c.after));
    if (!c.raises) {
        EXPECT_TRUE(log.events.empty());
        return;
    }
    ASSERT_EQ(log.events.size(), 1u);
    EXPECT_EQ(log.events[0].source, r.get());
    EXPECT_EQ(log.events[0].property, c.property);
    EXPECT_TRUE(sameValue(log.events[0].oldValue, old));
    EXPECT_TRUE(sameValue(log.events[0].newValue, c.after));
}

// Test name of a write case: its description with every other character as '_'.
inline std::string writeCaseName(const ::testing::TestParamInfo<WriteCase>& info) {
    std::string name = info.param.what;
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

}  // namespace cvl::test
