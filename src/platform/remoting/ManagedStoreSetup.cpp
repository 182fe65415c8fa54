/*
 * Builds operation descriptions and whole stores from a few arguments, and spreads a mixed revert
 * request over several stores. The small builders fix the kind and the parameter text that belong
 * together, and makeManagedStore copies their results into a new store. revertManagedItems works
 * on finished stores: it sends each element to the store that should undo it and combines the
 * outcomes.
 */
#include "platform/remoting/ManagedStoreSetup.h"

#include "platform/core/EntityMetadata.h"
#include "platform/remoting/RemoteService.h"

namespace cvl {
namespace {

// Sets the three fields common to all kinds; paging stays off and the property list empty unless
// the query builders fill them in.
ManagedOperation managed(std::string name, ManagedKind kind, std::string parameters) {
    ManagedOperation op;
    op.name = std::move(name);
    op.kind = kind;
    op.parameters = std::move(parameters);
    return op;
}

}  // namespace

ManagedOperation managedGet(std::string name) { return managed(std::move(name), ManagedKind::Get, "id"); }
ManagedOperation managedCreate(std::string name) { return managed(std::move(name), ManagedKind::Create, "item"); }
ManagedOperation managedUpdate(std::string name) { return managed(std::move(name), ManagedKind::Update, "item"); }
ManagedOperation managedDelete(std::string name) { return managed(std::move(name), ManagedKind::Delete, "id"); }

ManagedOperation managedQuery(std::string name, std::string propertyList) {
    ManagedOperation op = managed(std::move(name), ManagedKind::Query, "");
    op.propertyList = std::move(propertyList);
    return op;
}

// The paging flags and the parameter text are set together, since they describe the same calling
// form: a start index followed by a number of items.
ManagedOperation managedPagedQuery(std::string name, std::string propertyList, std::string countOperation) {
    ManagedOperation op = managed(std::move(name), ManagedKind::Query, "startIndex,numItems");
    op.propertyList = std::move(propertyList);
    op.countOperation = std::move(countOperation);
    op.paging = true;
    op.positionalPagingParameters = true;
    return op;
}

std::string joinedPropertyNames(const ValueObject& record) {
    std::string names;
    for (const PropertyInfo& p : record.properties()) {
        // The comma goes before each name but the first, so "id" and "name" give "id,name", and a
        // record without properties gives an empty text.
        if (!names.empty()) names += ',';
        names += p.name;
    }
    return names;
}

// The store keeps plain pointers to client and itemType, so both must outlive it; the operations
// are copied.
std::unique_ptr<ManagedStore> makeManagedStore(std::string_view entityName, GatewayClient& client,
                                               const RecordType& itemType,
                                               const std::vector<ManagedOperation>& operations) {
    auto store = std::make_unique<ManagedStore>();
    store->setName(ManagedStore::nameFor(entityName));
    store->setGatewayClient(&client);
    store->setIdentity("id");
    store->setItemType(itemType);
    for (const ManagedOperation& op : operations) store->addOperation(op);
    return store;
}

bool revertManagedItems(const std::vector<RevertItem>& items, ManagedStore& viewStore,
                        const std::function<ManagedStore*(std::string_view)>& storeFor) {
    bool any = false;
    for (const RevertItem& item : items) {
        // List views are handled first, because such an element carries no record in value() and
        // would fail the check below.
        if (const ListView* view = item.listView()) {
            any = viewStore.revertChanges(*view) || any;
            continue;
        }
        const RecordPtr* record = item.value().get<RecordPtr>();
        if (!record || !*record)
            throw ServiceError("revertChanges called on array that contains non-managed items or collections");
        // The entity name from the record's metadata takes precedence; the record's own name
        // serves when it has no metadata.
        MetadataPtr model = (*record)->_model();
        std::string_view entity = model ? model->getEntityName() : (*record)->entityName();
        // The revert stands before "|| any" so that an earlier success does not skip it.
        if (ManagedStore* store = storeFor(entity)) any = store->revertChanges(**record) || any;
    }
    return any;
}

}  // namespace cvl
