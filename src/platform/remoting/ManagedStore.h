#pragma once
// The store of a managed service: keeps the managed records that its operations deliver, by
// identity, with their pending changes, and commits or reverts those changes. A held record
// reaches the store through its managing-store pointer, which the store clears when it lets
// the record go or is destroyed (records outlive their store).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/ManagedRecordStore.h"
#include "platform/core/ValueObject.h"
#include "platform/remoting/PendingCall.h"

namespace cvl {

class GatewayClient;

enum class ManagedKind { Get, Create, Update, Delete, Query };
std::string_view kindName(ManagedKind kind);  // "get", "create", "update", "delete", "query"

struct ManagedOperation {
    std::string name;        // the gateway operation
    ManagedKind kind = ManagedKind::Query;
    std::string parameters;  // "item", "id", "startIndex,numItems", or "" for none
    std::string propertyList;     // queries: the item type's properties, joined by commas
    std::string countOperation;   // paged queries: the operation that counts the records
    bool paging = false;
    bool positionalPagingParameters = false;
};

// A list view of records, as revertChanges takes it.
struct ListView {
    ListPtr list;
};

// One element of the list that a managed service's revertChanges takes: any value, or a
// list view.
class RevertItem {
public:
    template <class T, class = std::enable_if_t<std::is_constructible_v<Value, T>>>
    RevertItem(T&& value) : value_(std::forward<T>(value)) {}
    RevertItem(ListView view) : view_(std::move(view)), isView_(true) {}

    const ListView* listView() const { return isView_ ? &view_ : nullptr; }
    const Value& value() const { return value_; }

private:
    Value value_;
    ListView view_;
    bool isView_ = false;
};

class ManagedStore : public ManagedRecordStore {
public:
    // Every store is named after its entity: first letter in lower case, then this suffix.
    static constexpr std::string_view nameSuffix = "Manager";
    static std::string nameFor(std::string_view entityName);

    ManagedStore() = default;
    ~ManagedStore() override;  // lets go of every record it holds
    ManagedStore(const ManagedStore&) = delete;
    ManagedStore& operator=(const ManagedStore&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    GatewayClient* gatewayClient() const { return client_; }
    void setGatewayClient(GatewayClient* client) { client_ = client; }
    const std::string& identity() const { return identity_; }
    void setIdentity(std::string identity) { identity_ = std::move(identity); }
    const RecordType* itemType() const { return itemType_; }
    // Only managed records of this type are held.
    void setItemType(const RecordType& type) { itemType_ = &type; }

    const std::vector<ManagedOperation>& operations() const { return operations_; }
    void addOperation(ManagedOperation op) { operations_.push_back(std::move(op)); }
    const ManagedOperation* managedOperation(std::string_view name) const;

    // Sends an update of every held record with pending changes (only those in `records`
    // when a list is given). The answer: the list of records sent, once every update is
    // answered, or the first fault. `cascade` is kept for the call's arguments: no record
    // type has associations to cascade to.
    PendingCallPtr commit(ListPtr records = nullptr, bool cascade = false);

    // Drop pending changes, writing the old values back; true when there was any to drop.
    bool revertChanges();
    bool revertChanges(ValueObject& record);
    bool revertChanges(const ListView& view);

    bool holds(const ValueObject& record) const { return held_.count(&record) != 0; }

    // ManagedRecordStore: reads answer the stored value; writes to a held record are kept
    // as pending changes. Every write that changes the value raises the record's event.
    Value propertyRead(ValueObject& record, std::string_view name, const Value& stored) override;
    void propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                       const Value& newValue) override;

    // Called by the gateway client: the pending call for a managed get, create or update is
    // an item reference (none for other operations)...
    PendingCallPtr makePendingCall(std::string_view operationName, const std::vector<Value>& arguments) const;
    // ...and every converted answer passes here before it reaches its pending call.
    void take(PendingCall& call, const Value& result);

private:
    struct Held {
        RecordPtr record;
        std::uint64_t seq = 0;
        std::vector<std::pair<int, Value>> originals;  // property index -> value before the changes
    };

    void hold(const RecordPtr& record);
    void release(const ValueObject* record);
    bool revert(Held& held);
    const Held* heldFor(const Value& v) const;
    std::int32_t idOf(ValueObject& record) const;

    std::string name_;
    GatewayClient* client_ = nullptr;
    std::string identity_;
    const RecordType* itemType_ = nullptr;
    std::vector<ManagedOperation> operations_;
    std::unordered_map<const ValueObject*, Held> held_;
    std::unordered_map<std::int32_t, const ValueObject*> byId_;
    std::uint64_t nextSeq_ = 0;
    bool reverting_ = false;
};

}  // namespace cvl
