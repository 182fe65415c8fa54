/*
 * Tracks records by pointer in held_ and by identity in byId_, and keeps for each one the values
 * its changed properties had before the change. Answers enter through take, which holds, updates
 * or releases records; property writes enter through propertyWrite, which records the originals. A
 * record counts as changed while its originals are not empty, and that is what commit and the
 * revertChanges overloads look for. The two maps must change together, which is why hold and
 * release are the places that add and remove entries.
 */
#include "platform/remoting/ManagedStore.h"

#include <algorithm>
#include <cctype>

#include "platform/core/ManagedRecord.h"
#include "platform/remoting/GatewayClient.h"

namespace cvl {

std::string_view kindName(ManagedKind kind) {
    switch (kind) {
    case ManagedKind::Get: return "get";
    case ManagedKind::Create: return "create";
    case ManagedKind::Update: return "update";
    case ManagedKind::Delete: return "delete";
    case ManagedKind::Query: return "query";
    }
    return "";
}

std::string ManagedStore::nameFor(std::string_view entityName) {
    std::string name(entityName);
    // "Customer" becomes "customerManager". The cast to unsigned char is needed because tolower is
    // undefined for negative char values; an empty name gives the suffix alone.
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    name += nameSuffix;
    return name;
}

namespace {
ManagedRecord* managed(ValueObject& record) { return dynamic_cast<ManagedRecord*>(&record); }
}  // namespace

ManagedStore::~ManagedStore() {
    // The cast cannot give null here, since hold admits a record only after the same cast
    // succeeded.
    for (auto& [ptr, held] : held_) managed(*held.record)->setManagingStore(nullptr);
}

// The pointer goes into operations_, so a later addOperation may invalidate it.
const ManagedOperation* ManagedStore::managedOperation(std::string_view name) const {
    for (const auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

// Gives 0 when the record has no identity property or its value is not a 32-bit integer.
std::int32_t ManagedStore::idOf(ValueObject& record) const {
    int index = record.propertyIndex(identity_);
    if (index < 0) return 0;
    const Value v = record.readProperty(index);
    const std::int32_t* id = v.get<std::int32_t>();
    return id ? *id : 0;
}

void ManagedStore::hold(const RecordPtr& record) {
    // A record already held is left alone, so delivering the same object again keeps its pending
    // changes and its place in the order.
    if (!record || held_.count(record.get())) return;
    ManagedRecord* m = managed(*record);
    if (!m || (itemType_ && record->entityName() != itemType_->entityName)) return;  // not ours
    std::int32_t id = idOf(*record);
    // A different object with the same identity is let go first, along with its pending changes.
    // If record A has id 5 and a new object B arrives with id 5, A loses its managing store and
    // byId_[5] then points to B.
    if (auto it = byId_.find(id); it != byId_.end()) release(it->second);  // the newer copy wins
    held_.emplace(record.get(), Held{record, nextSeq_++, {}});
    byId_[id] = record.get();
    m->setManagingStore(this);
}

void ManagedStore::release(const ValueObject* record) {
    auto it = held_.find(record);
    if (it == held_.end()) return;
    // Keeps the record alive past the erase below, which may drop the last other reference while
    // its managing store still has to be cleared.
    RecordPtr keep = it->second.record;
    // Searches by pointer rather than by the record's current identity, because that property may
    // have been written since the record was filed under its old key.
    for (auto b = byId_.begin(); b != byId_.end(); ++b)
        if (b->second == record) {
            byId_.erase(b);
            break;
        }
    held_.erase(it);
    managed(*keep)->setManagingStore(nullptr);
}

// Gives null for a value that is no record, a null record, or a record this store does not hold,
// so callers need no checks of their own.
const ManagedStore::Held* ManagedStore::heldFor(const Value& v) const {
    const RecordPtr* r = v.get<RecordPtr>();
    if (!r || !*r) return nullptr;
    auto it = held_.find(r->get());
    return it == held_.end() ? nullptr : &it->second;
}

// Null tells the client to try the next store or make a plain call. Deletes and queries take that
// way too, as they have no single item to refer to.
PendingCallPtr ManagedStore::makePendingCall(std::string_view operationName,
                                             const std::vector<Value>& arguments) const {
    const ManagedOperation* op = managedOperation(operationName);
    if (!op) return nullptr;
    if (op->kind == ManagedKind::Get || op->kind == ManagedKind::Create || op->kind == ManagedKind::Update)
        return std::make_shared<ItemReference>(op->name, arguments);
    return nullptr;
}

// Runs before the call's listeners. The operation's kind decides whether the record comes from the
// answer (query, get) or from the first argument (create, update); a delete reads an integer id
// from that argument.
void ManagedStore::take(PendingCall& call, const Value& result) {
    const ManagedOperation* op = managedOperation(call.operationName());
    if (!op) return;
    const auto& args = call.arguments();
    const RecordPtr* argRecord = args.empty() ? nullptr : args[0].get<RecordPtr>();
    auto* ref = dynamic_cast<ItemReference*>(&call);
    switch (op->kind) {
    case ManagedKind::Query:
        if (const ListPtr* l = result.get<ListPtr>(); l && *l)
            for (const Value& v : (*l)->items)
                if (const RecordPtr* r = v.get<RecordPtr>()) hold(*r);
        break;
    case ManagedKind::Get:
        if (const RecordPtr* r = result.get<RecordPtr>()) {
            hold(*r);
            if (ref) ref->setItem(*r);
        }
        break;
    case ManagedKind::Create:
        if (argRecord && *argRecord) {
            int index = (*argRecord)->propertyIndex(identity_);
            // The new id is written before hold, so the record is filed under its final identity
            // and this store does not count the write as a pending change. A record already held
            // keeps the identity it has.
            if (const std::int32_t* id = result.get<std::int32_t>(); id && index >= 0 && !held_.count(argRecord->get()))
                (*argRecord)->writeProperty(index, Value(*id));
            hold(*argRecord);
            if (ref) ref->setItem(*argRecord);
        }
        break;
    case ManagedKind::Update:
        if (argRecord && *argRecord) {
            // The update was answered, so the current values become the new baseline and a later
            // revert goes back no further than this.
            if (auto it = held_.find(argRecord->get()); it != held_.end()) it->second.originals.clear();
            if (ref) ref->setItem(*argRecord);
        }
        break;
    case ManagedKind::Delete:
        if (!args.empty())
            if (const std::int32_t* id = args[0].get<std::int32_t>())
                if (auto it = byId_.find(*id); it != byId_.end()) release(it->second);
        break;
    }
}

PendingCallPtr ManagedStore::commit(ListPtr records, bool cascade) {
    auto call = std::make_shared<PendingCall>("commit", std::vector<Value>{Value(records), Value(cascade)});

    std::vector<const Held*> changed;
    if (records) {
        // Values that are not held, or have no pending changes, are passed over. The search in
        // changed keeps a record that is listed twice from being sent twice.
        for (const Value& v : records->items)
            if (const Held* h = heldFor(v); h && !h->originals.empty() &&
                std::find(changed.begin(), changed.end(), h) == changed.end())
                changed.push_back(h);
    } else {
        for (const auto& [ptr, held] : held_)
            if (!held.originals.empty()) changed.push_back(&held);
        // The map has no useful order of its own; seq restores the order in which the records were
        // first held.
        std::sort(changed.begin(), changed.end(), [](const Held* a, const Held* b) { return a->seq < b->seq; });
    }

    auto sent = std::make_shared<List>();
    // Nothing to send is a success with an empty list, even when the store has no client or update
    // operation.
    if (changed.empty()) {
        call->deliverResult(Value(sent));
        return call;
    }
    auto update = std::find_if(operations_.begin(), operations_.end(),
                               [](const ManagedOperation& op) { return op.kind == ManagedKind::Update; });
    if (!client_ || update == operations_.end()) {
        call->deliverFault("the store has no update operation");
        return call;
    }

    struct Progress {
        PendingCallPtr call;
        ListPtr sent;
        std::size_t remaining;
    };
    // The count is fixed before the first send, so an early answer cannot complete the commit.
    // With three records it goes 3, 2, 1, 0 and the result is delivered at 0; a part that faults
    // never lowers it, so the result is then not delivered.
    auto progress = std::make_shared<Progress>(Progress{call, sent, changed.size()});
    std::vector<RecordPtr> toSend;
    // Takes owning references first, because sending can run other code that changes held_ and
    // leaves the pointers in changed dangling.
    for (const Held* h : changed) toSend.push_back(h->record);
    for (const RecordPtr& record : toSend) {
        sent->items.emplace_back(record);
        PendingCallPtr part = client_->send(update->name, {Value(record)});
        part->addFaultListener([progress](const std::string& message) { progress->call->deliverFault(message); });
        part->addResultListener([progress](const Value&) {
            if (--progress->remaining == 0) progress->call->deliverResult(Value(progress->sent));
        });
        // Covers a send that failed at once, for example in encoding, before the listeners above
        // were added.
        if (part->fault()) progress->call->deliverFault(*part->fault());
    }
    return call;
}

bool ManagedStore::revert(Held& held) {
    if (held.originals.empty()) return false;
    // The originals are moved out first, so the loop walks a list that nothing else can alter
    // while the writes raise their events.
    auto originals = std::move(held.originals);
    held.originals.clear();
    // Writing old values back passes through propertyWrite again; the flag stops it from recording
    // them as new changes. It is cleared on an exception too, or later edits would go unrecorded.
    reverting_ = true;
    try {
        for (auto& [index, value] : originals) held.record->writeProperty(index, value);
    } catch (...) {
        reverting_ = false;
        throw;
    }
    reverting_ = false;
    return true;
}

bool ManagedStore::revertChanges() {
    std::vector<Held*> all;
    for (auto& [ptr, held] : held_) all.push_back(&held);
    // in the order the records were delivered, as commit sends them
    std::sort(all.begin(), all.end(), [](const Held* a, const Held* b) { return a->seq < b->seq; });
    bool any = false;
    // The call stands before "|| any" so that it runs for each record; the other way round, the
    // first success would skip the rest.
    for (Held* h : all) any = revert(*h) || any;
    return any;
}

bool ManagedStore::revertChanges(ValueObject& record) {
    auto it = held_.find(&record);
    return it != held_.end() && revert(it->second);
}

bool ManagedStore::revertChanges(const ListView& view) {
    if (!view.list) return false;
    bool any = false;
    for (const Value& v : view.list->items)
        if (const RecordPtr* r = v.get<RecordPtr>(); r && *r) any = revertChanges(**r) || any;
    return any;
}

Value ManagedStore::propertyRead(ValueObject&, std::string_view, const Value& stored) { return stored; }

// Keeps just the oldest value of each property. Going from 5 to 7 stores 5, going on to 9 leaves 5
// in place, and going back to 5 removes the entry, so the record may have nothing left to commit.
void ManagedStore::propertyWrite(ValueObject& record, std::string_view name, const Value& oldValue,
                                 const Value& newValue) {
    if (!reverting_)
        if (auto it = held_.find(&record); it != held_.end()) {
            int index = record.propertyIndex(name);
            if (index >= 0) {
                auto& originals = it->second.originals;
                auto o = std::find_if(originals.begin(), originals.end(), [&](const auto& e) { return e.first == index; });
                if (o == originals.end()) {
                    if (!oldValue.identical(newValue)) originals.emplace_back(index, oldValue);
                } else if (newValue.identical(o->second)) {
                    originals.erase(o);  // back to the delivered value: nothing pending
                }
            }
        }
    // Raised for records that are not held and during a revert as well, so listeners also see old
    // values return.
    if (!oldValue.identical(newValue)) record.dispatch(std::string(name), oldValue, newValue);
}

}  // namespace cvl
