/*
 * Resolves a property name to an index through the type's shared TypeInfo and, for validated
 * properties, the index to a slot; from there on the work is done by number. A slot's validity and
 * messages are computed on first demand by running its validator on the record's current value.
 * The record-wide result is kept in the record itself, and this class asks the record to calculate
 * it when it is first needed. When a slot's messages change and the record's validity is already
 * cached, that is calculated again, so results flow from property to record.
 */
#pragma once
// The entity metadata of every record type, driven by the type's table: by-name answers
// about the type, by-name reads and writes of the record, and the lazily computed, cached
// validity of each validated property and of the record.
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/core/EntityMetadata.h"
#include "platform/core/Validator.h"
#include "valueObjects/RecordBase.h"

namespace cvl::records {

template <class RecordBase> class TableEntityMetadata : public EntityMetadata {
    using Table = typename RecordBase::Table;
    // Sizes the slots at compile time, while TypeInfo fills its slot lists at run time. Both must
    // count the same properties, because one slot number indexes both.
    static constexpr std::size_t validatedCount = RecordBase::validatedCount;

public:
    // Made by the record's constructor, which owns it; keeps the record as its instance.
    explicit TableEntityMetadata(RecordBase& record) : instance_(&record) {
        const TypeInfo& t = info();
        for (std::size_t s = 0; s < validatedCount; ++s) {
            Validator& v = slots_[s].validator;
            // The validator calls back into the record through a plain pointer, so the record must
            // stay at this address for as long as the validator is used.
            v = Validator([r = &record, s](const Value& value) { return r->check(s, value); });
            v.setRequired(true);
            v.setRequiredFieldError(t.requiredMessages[s]);
        }
    }

    RecordBase& instance() const { return *instance_; }

    std::string_view getEntityName() const override { return Table::entityName; }
    // These lists belong to the type and are handed out without a copy, so a caller must not alter
    // one: every record of the type would see the change.
    ListPtr getProperties() const override { return info().allProperties; }
    ListPtr getAssociationProperties() const override { return info().allAssociationProperties; }
    ListPtr getRequiredProperties() const override { return info().allRequiredProperties; }
    ListPtr getDataProperties() const override { return info().dataProperties; }
    ListPtr getSourceProperties() const override { return info().sourceProperties; }
    ListPtr getNonDerivedProperties() const override { return info().nonDerivedProperties; }
    ListPtr getGuardedProperties() const override { return info().guardedProperties; }
    ListPtr getUnguardedProperties() const override { return info().allAlwaysAvailableProperties; }
    ListPtr getDependants(PropertyName name) const override {
        return info().dependentsOnMap[indexOr(name, " is not a data property of entity ")];
    }
    ListPtr getDependedOnServices() const override { return info().dependedOnServices; }
    ListPtr getCollectionProperties() const override { return info().collectionProperties; }
    std::string getCollectionBase(PropertyName name) const override {
        info().fail(name, " is not a collection property of entity ");  // no type has one
    }
    std::string_view getPropertyType(PropertyName name) const override {
        return info().propertyTypes[indexOr(name, " is not a property of ")];
    }
    std::vector<std::string_view> getAvailableProperties() const override {
        std::vector<std::string_view> names;
        for (const auto& p : Table::properties) names.push_back(p.name);
        return names;
    }

    Value getValue(PropertyName name) const override {
        return instance_->readProperty(indexOr(name, " does not exist for entity "));
    }
    void setValue(PropertyName name, const Value& value) override {
        instance_->writeProperty(indexOr(name, " is not a modifiable property of entity "), value);
    }

    std::optional<std::string> getMappedByProperty(PropertyName) const override { return std::nullopt; }
    std::int32_t getPropertyLength(PropertyName) const override { return 0; }
    // The lookup is made only for its error: a known name gives true, an unknown one throws
    // instead of giving false.
    bool isAvailable(PropertyName name) const override {
        indexOr(name, " does not exist for entity ");
        return true;
    }
    ObjectPtr getIdentityMap() const override {
        auto map = std::make_shared<Object>();
        // Index 0 is a real property and -1 means no identity, hence the test for >= 0. Without an
        // identity the map comes back empty, not null.
        if (const int i = info().identityIndex; i >= 0)
            map->set(std::string(Table::properties[i].name), instance_->readProperty(std::size_t(i)));
        return map;
    }

    ListPtr invalidConstraints() override {
        fillRecordValidity();
        return instance_->list(instance_->invalidConstraints_);
    }
    ListPtr validationFailureMessages() override {
        fillRecordValidity();
        return instance_->list(instance_->validationFailureMessages_);
    }
    bool isValid() override {
        fillRecordValidity();
        return instance_->isValid_;
    }
    // Gives the invalid constraints that are also dependants of the property, in the order of the
    // constraints. An unknown name throws in getDependants. TypeInfo builds empty dependant lists,
    // and with these the first return is taken before the record's validity is calculated.
    ListPtr getDependantInvalidConstraints(PropertyName propertyName) override {
        ListPtr dependants = getDependants(propertyName);
        if (dependants->items.empty()) return info().emptyArray;
        ListPtr constraints = invalidConstraints();
        if (constraints->items.empty()) return info().emptyArray;
        auto out = std::make_shared<List>();
        for (const auto& c : constraints->items)
            for (const auto& d : dependants->items)
                if (c.identical(d)) {
                    // Leaving the inner loop at the first match adds a constraint once even if the
                    // dependants repeat it: constraints [a, b] with dependants [b, b] give [b].
                    out->items.push_back(c);
                    break;
                }
        return out;
    }

    ObjectPtr style(PropertyName name) const override {
        indexOr(name, " does not exist for entity ");
        return info().nullStyle;
    }
    ObjectPtr getStyle(PropertyName) const override { return nullptr; }
    // Null covers both an unknown name and a property without validation; this lookup does not
    // throw.
    const Validator* validator(PropertyName name) const override {
        const int s = slotOf(name);
        if constexpr (validatedCount == 0) return nullptr;
        else return s < 0 ? nullptr : &slots_[std::size_t(s)].validator;
    }
    bool propertyIsValid(PropertyName name) override { return isValidAt(validatedSlot(name)); }
    ListPtr propertyValidationFailureMessages(PropertyName name) override { return messagesAt(validatedSlot(name)); }
    void invalidateDependentOn(PropertyName name) override { invalidateAt(validatedSlot(name)); }
    // Answers with the shared empty list where propertyValidationFailureMessages would throw, so
    // it can be asked about any name.
    ListPtr getPropertyValidationFailureMessages(PropertyName name) override {
        const int s = slotOf(name);
        return s < 0 ? info().emptyArray : messagesAt(std::size_t(s));
    }

    // An index past the table or without a slot is ignored, so the caller need not know which
    // properties are validated. The bound must be tested before slotOf is read.
    void invalidateDependentOnIndex(std::size_t index) override {
        if (index < info().slotOf.size())
            if (const int s = info().slotOf[index]; s >= 0) invalidateAt(std::size_t(s));
    }
    // Sets the flag and computes nothing; from then on invalidateAt no longer skips the slot.
    void markCheckRan(std::size_t index) override {
        if (index < info().slotOf.size())
            if (const int s = info().slotOf[index]; s >= 0) slot(std::size_t(s)).cacheInitialized = true;
    }

private:
    struct Slot {
        Validator validator;
        ListPtr messages;  // absent until computed
        // Starting at false makes a first valid result count as a change, which is dispatched,
        // while a first invalid result sends no validity event.
        bool isValid = false;
        bool cacheInitialized = false;
    };

    static const TypeInfo& info() { return typeInfo<Table>(); }

    std::size_t indexOr(PropertyName name, std::string_view failure) const {
        const int i = info().find(name);
        if (i < 0) info().fail(name, failure);
        return std::size_t(i);
    }
    // -1 stands for an unknown name as well as for a property without a slot, so validatedSlot
    // reports both with the same error.
    int slotOf(PropertyName name) const {
        const int i = info().find(name);
        return i < 0 ? -1 : info().slotOf[std::size_t(i)];
    }
    std::size_t validatedSlot(PropertyName name) const {
        const int s = slotOf(name);
        if (s < 0) info().fail(name, " is not a validated property of entity ");
        return std::size_t(s);
    }

    void fillRecordValidity() {
        // The result is stored directly here, without isValid_der; setMessages goes through
        // isValid_der when it replaces a result that is already cached.
        if (!instance_->cacheInitialized_isValid_) instance_->isValid_ = instance_->calculateIsValid();
    }

    // Slots exist only on types with validated properties; without any, no slot is reached.
    Slot& slot(std::size_t s) {
        // The choice is made at compile time, so a type with no validated properties never has
        // code that indexes a zero-length array.
        if constexpr (validatedCount == 0) std::abort();
        else return slots_[s];
    }

    bool isValidAt(std::size_t s) {
        if (!slot(s).cacheInitialized) calculate(s);
        return slot(s).isValid;
    }
    ListPtr messagesAt(std::size_t s) {
        // Tests the list and not cacheInitialized, because markCheckRan can set that flag while
        // the messages are still absent.
        if (!slot(s).messages) calculate(s);
        return slot(s).messages;
    }
    void invalidateAt(std::size_t s) {
        if (!slot(s).cacheInitialized) return;  // never asked for: the first demand computes
        // Must come before calculate, whose validator calls the record's check for this slot
        // again.
        instance_->clearCheckCache(s);
        calculate(s);
    }

    // The validity of one validated property, from the record's current value.
    void calculate(std::size_t s) {
        Slot& p = slot(s);
        const ValidationOutcome outcome = p.validator.validate(instance_->readProperty(info().validated[s]));
        const bool valid = outcome.passed();
        if (valid != p.isValid) {
            const bool old = p.isValid;
            // Stored before the event goes out. On a first calculation, a listener that asks for
            // the validity runs calculate again; with the same outcome it finds the values equal,
            // dispatches nothing and ends.
            p.isValid = valid;
            if (hasListeners()) dispatch(info().isValidEvents[s], old, valid);
        }
        // Set before setMessages, so that a listener or the record asking for this validity from
        // there gets the stored result and starts no new calculation.
        p.cacheInitialized = true;
        // Valid results share one list, so going from valid to valid compares equal by pointer in
        // setMessages.
        ListPtr messages = info().emptyArray;
        if (!valid) {
            messages = std::make_shared<List>();
            for (const auto& f : *outcome.failures) messages->items.emplace_back(f.errorMessage);
        }
        setMessages(s, std::move(messages));
    }

    // Order counts: [a, b] and [b, a] are different.
    static bool sameTexts(const List& a, const List& b) {
        if (a.items.size() != b.items.size()) return false;
        for (std::size_t i = 0; i < a.items.size(); ++i)
            if (!a.items[i].identical(b.items[i])) return false;
        return true;
    }

    void setMessages(std::size_t s, ListPtr messages) {
        ListPtr& stored = slot(s).messages;
        // An absent list always counts as changed, even if the new one is empty. After that, two
        // empty lists are equal, and so are lists with the same texts: a stored ["x is required"]
        // met by a new list with that one text stays in place, and no event is sent.
        const bool changed = !stored || (stored != messages &&
                                         (!stored->items.empty() || !messages->items.empty()) &&
                                         !sameTexts(*stored, *messages));
        if (!changed) return;
        // The new list is in place before the dispatch, so a listener that reads the messages gets
        // the new ones; the old list lives on for the event.
        ListPtr old = std::exchange(stored, std::move(messages));
        if (hasListeners()) dispatch(info().messagesEvents[s], Value(old), Value(stored));
        // Only a validity that was already calculated is brought up to date; otherwise it stays
        // uncomputed until someone asks.
        if (instance_->cacheInitialized_isValid_) instance_->isValid_der(instance_->calculateIsValid());
    }

    // Not owned: the record owns this object, so the pointer must not be used to delete it.
    RecordBase* instance_;
    std::array<Slot, validatedCount> slots_;
};

}  // namespace cvl::records
