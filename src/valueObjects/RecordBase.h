#pragma once
// The generic record behind every value-object type: storage from the type's table, the
// change test and change event of every write, the metadata link, the changed-objects list
// and the validity members. Two variants: ValueRecord (plain and validated types) and
// ManagedValueRecord (reads and writes go through the managed store).
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/EntityMetadata.h"
#include "platform/core/ManagedRecord.h"
#include "platform/core/ManagedRecordStore.h"
#include "platform/core/Validator.h"
#include "platform/core/ValueObject.h"
#include "valueObjects/PropertyTable.h"
#include "valueObjects/TypeInfo.h"

namespace cvl {
class RemoteService;
}

namespace cvl::records {

template <class RecordBase> class TableEntityMetadata;

// What the compiler knows of a table: sizes of the per-record arrays.
template <class Table> struct TableFacts {
    static constexpr std::size_t count = std::size(Table::properties);
    static constexpr std::size_t validatedCount = [] {
        std::size_t n = 0;
        for (std::size_t i = 0; i < count; ++i)
            n += Table::required[i] && Table::properties[i].kind == PropertyKind::String;
        return n;
    }();
};

// The type's run-time facts, built at its first use.
template <class Table> const TypeInfo& typeInfo() {
    static const TypeInfo info(Table::entityName, Table::properties, Table::required, Table::identity);
    return info;
}

template <class TableT, class Interface> class RecordCore : public Interface {
public:
    using Table = TableT;
    static constexpr std::size_t validatedCount = TableFacts<Table>::validatedCount;

    std::string_view entityName() const override { return Table::entityName; }
    std::span<const PropertyInfo> properties() const override { return Table::properties; }
    int propertyIndex(std::string_view name) const override { return typeInfo<Table>().find(name); }

    // Inserts the record at the front of its changed-objects list at each call and answers
    // the list. Held as plain pointers: the record's own list must not keep it alive.
    const std::vector<ValueObject*>& getChangedObjects() {
        changedObjects_.insert(changedObjects_.begin(), this);
        return changedObjects_;
    }
    void clearChangedObjects() { changedObjects_.clear(); }
    void clearAssociations() {}
    void managingService(RemoteService* service) { managingService_ = service; }

    static void initRemoteClassAliasSingle(std::string_view) {}
    static void initRemoteClassAliasAllRelated() {}

    // The record's check of a validated property: one "{p} is required" failure while the
    // stored value is absent. Cached by the value's text until the property is written.
    // Answers none for a name that has no check.
    ValidationResultsPtr _doValidationFor(std::string_view name, const Value& value) {
        const int i = typeInfo<Table>().find(name);
        const int slot = i < 0 ? -1 : typeInfo<Table>().slotOf[std::size_t(i)];
        return slot < 0 ? nullptr : check(std::size_t(slot), value);
    }

    // Validity, as the metadata drives it.
    bool calculateIsValid();
    void isValid_der(bool valid);
    void invalidConstraints_der(ListPtr list) { replaceList(invalidConstraints_, std::move(list), "invalidConstraints"); }
    void validationFailureMessages_der(ListPtr list) {
        replaceList(validationFailureMessages_, std::move(list), "validationFailureMessages");
    }

protected:
    template <class> friend class TableEntityMetadata;

    RecordCore() { watchers_.fill(noWatcher); }

    static std::string_view nameOf(std::size_t index) { return Table::properties[index].name; }

    // The watchers on the validated properties, set up by the constructor in declared order.
    // Each calls the metadata's invalidation of its property after a change of it.
    void watchValidatedProperties() {
        for (std::size_t s = 0; s < validatedCount; ++s) watchers_[s] = typeInfo<Table>().validated[s];
    }
    void runWatchers(std::size_t index) {
        for (auto w : watchers_)
            if (w == index && model_) model_->invalidateDependentOnIndex(index);
    }

    ValidationResultsPtr check(std::size_t slot, const Value& value);
    void clearCheckCache(std::size_t slot) {
        if constexpr (validatedCount > 0)
            if (checks_) (*checks_)[slot].cache = nullptr;
    }
    ListPtr& list(ListPtr& l) {
        if (!l) l = std::make_shared<List>();  // made on first demand: nobody sees the difference
        return l;
    }
    void replaceList(ListPtr& stored, ListPtr list, const char* event);

    mutable typename Table::Fields fields_;
    mutable MetadataPtr model_;

    bool cacheInitialized_isValid_ = false;
    bool isValid_ = false;

private:
    static constexpr std::uint16_t noWatcher = 0xFFFF;
    struct CheckCache {
        ValidationResultsPtr cache;             // the last answer of the check
        std::optional<std::string> lastValue;   // the text it was computed for
    };

    std::array<std::uint16_t, validatedCount> watchers_;
    std::unique_ptr<std::array<CheckCache, validatedCount>> checks_;  // made at the first check
    ListPtr invalidConstraints_;
    ListPtr validationFailureMessages_;
    std::vector<ValueObject*> changedObjects_;
    RemoteService* managingService_ = nullptr;
};

template <class T, class I> bool RecordCore<T, I>::calculateIsValid() {
    auto messages = std::make_shared<List>();
    auto constraints = std::make_shared<List>();
    bool valid = true;
    if constexpr (validatedCount > 0) {
        MetadataPtr metadata = this->_model();
        for (std::size_t s = 0; s < validatedCount && metadata; ++s) {
            const auto name = nameOf(typeInfo<T>().validated[s]);
            if (metadata->propertyIsValid(name)) continue;
            valid = false;
            for (const auto& m : metadata->propertyValidationFailureMessages(name)->items) messages->items.push_back(m);
        }
    }
    cacheInitialized_isValid_ = true;
    invalidConstraints_der(std::move(constraints));
    validationFailureMessages_der(std::move(messages));
    return valid;
}

template <class T, class I> void RecordCore<T, I>::isValid_der(bool valid) {
    if (valid == isValid_) return;
    const bool old = isValid_;
    isValid_ = valid;
    if (MetadataPtr metadata = this->_model()) metadata->fireChangeEvent("isValid", old, valid);
}

template <class T, class I> void RecordCore<T, I>::replaceList(ListPtr& stored, ListPtr l, const char* event) {
    ListPtr& current = list(stored);
    if (l == current || (current->items.empty() && (!l || l->items.empty()))) return;
    ListPtr old = std::exchange(current, std::move(l));
    if (MetadataPtr metadata = this->_model()) metadata->fireChangeEvent(event, Value(old), Value(current));
}

template <class T, class I> ValidationResultsPtr RecordCore<T, I>::check(std::size_t slot, const Value& value) {
    if constexpr (validatedCount == 0) {
        return nullptr;
    } else {
        if (!checks_) checks_ = std::make_unique<std::array<CheckCache, validatedCount>>();
        CheckCache& c = (*checks_)[slot];
        std::optional<std::string> key = value.optionalText();
        if (c.cache && c.lastValue == key) return c.cache;
        const std::size_t index = typeInfo<T>().validated[slot];
        MetadataPtr metadata = this->_model();
        if (metadata) metadata->markCheckRan(index);
        auto failures = std::make_shared<ValidationResults>();
        const bool available = !metadata || metadata->isAvailable(nameOf(index));
        if (available && this->readProperty(index).isAbsent())
            failures->push_back({true, "", "", *typeInfo<T>().requiredMessages[slot]});
        c.cache = failures;
        c.lastValue = std::move(key);
        return failures;
    }
}

// Plain and validated records: each write tests for a change, stores and raises its event.
template <class TableT> class ValueRecord : public RecordCore<TableT, ValueObject> {
    using Core = RecordCore<TableT, ValueObject>;

public:
    // The record's own metadata is made at the first use of the link rather than by the
    // constructor: its "_model" change at construction has no listener, and until the link is
    // used nothing has asked the metadata anything, so no caller can tell the difference.
    MetadataPtr _model() const override {
        if (!modelMade_) {
            modelMade_ = true;
            this->model_ = std::make_shared<typename TableT::Metadata>(const_cast<ValueRecord&>(*this));
        }
        return this->model_;
    }
    // Stores a new metadata link and raises the change of "_model"; the same link is no change.
    void _model(MetadataPtr metadata) override {
        MetadataPtr old = _model();
        if (metadata == old) return;
        this->model_ = std::move(metadata);
        if (this->hasListeners()) this->dispatch("_model", Value(old), Value(this->model_));
    }

protected:
    ValueRecord() { this->watchValidatedProperties(); }

    template <class F> const F& readField(std::size_t, const F& field) const { return field; }

    template <class F> void writeField(std::size_t index, F& field, F value) {
        heldAsAbsent(value);
        if (!changed(field, value)) return;
        F old = std::exchange(field, std::move(value));
        if (this->hasListeners())
            this->dispatch(PropertyChangeEvent{this, std::string(Core::nameOf(index)), toValue(old), toValue(field)});
        if constexpr (Core::validatedCount > 0) this->runWatchers(index);
    }

private:
    mutable bool modelMade_ = false;
};

// Managed records: reads and writes go through the store that holds the record, or the
// unmanaged store's behaviour while none does; the store raises the change events.
template <class TableT> class ManagedValueRecord : public RecordCore<TableT, ManagedRecord> {
    using Core = RecordCore<TableT, ManagedRecord>;

public:
    MetadataPtr _model() const override {
        if (ManagedRecordStore* store = this->managingStore()) {
            Value stored(this->model_);
            Value v = store->propertyRead(self(), "_model", stored);
            if (!v.identical(stored))
                if (const auto* m = v.template get<MetadataPtr>()) storeModel(*m);
        }
        return this->model_;
    }
    void _model(MetadataPtr metadata) override {
        MetadataPtr old = this->model_;
        storeModel(std::move(metadata));
        this->store().propertyWrite(*this, "_model", Value(old), Value(this->model_));
    }

protected:
    explicit ManagedValueRecord(ManagedRecordStore* store = nullptr) {
        this->setManagingStore(store);
        _model(std::make_shared<typename TableT::Metadata>(*this));
    }

    template <class F> const F& readField(std::size_t index, F& field) const {
        ManagedRecordStore* store = this->managingStore();
        if (!store) return field;  // the unmanaged store answers the stored value
        Value stored = toValue(field);
        Value v = store->propertyRead(self(), Core::nameOf(index), stored);
        if (!v.identical(stored)) {
            F taken;
            if (take(v, taken) && differs(field, taken)) field = std::move(taken);
        }
        return field;
    }

    template <class F> void writeField(std::size_t index, F& field, F value) {
        heldAsAbsent(value);
        F old = differs(field, value) ? std::exchange(field, std::move(value)) : field;
        ManagedRecordStore* store = this->managingStore();
        if (store) {
            store->propertyWrite(*this, Core::nameOf(index), toValue(old), toValue(field));
        } else if (this->hasListeners() && differs(old, field)) {
            // the unmanaged store's write, without making values for nobody
            this->dispatch(PropertyChangeEvent{this, std::string(Core::nameOf(index)), toValue(old), toValue(field)});
        }
    }

private:
    ManagedValueRecord& self() const { return const_cast<ManagedValueRecord&>(*this); }
    // The storage write of the link: a new link raises the record's own change of "_model".
    void storeModel(MetadataPtr metadata) const {
        if (metadata == this->model_) return;
        MetadataPtr old = std::exchange(this->model_, std::move(metadata));
        if (this->hasListeners()) this->dispatch("_model", Value(old), Value(this->model_));
    }
};

}  // namespace cvl::records
