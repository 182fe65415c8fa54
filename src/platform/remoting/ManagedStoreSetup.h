#pragma once
// Set-up and upkeep shared by the services that keep one managed store. Each service still
// lists its own operations, in its own order.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/remoting/ManagedStore.h"

namespace cvl {

// The managed operations, by kind.
ManagedOperation managedGet(std::string name);     // by "id"
ManagedOperation managedCreate(std::string name);  // takes "item"
ManagedOperation managedUpdate(std::string name);  // takes "item"
ManagedOperation managedDelete(std::string name);  // by "id"
ManagedOperation managedQuery(std::string name, std::string propertyList);
// Paged by position ("startIndex,numItems"), counted by countOperation.
ManagedOperation managedPagedQuery(std::string name, std::string propertyList, std::string countOperation);

// The record's property names, joined by commas.
std::string joinedPropertyNames(const ValueObject& record);

// The store named for entityName, over client, keyed by "id", holding itemType records, with
// the operations added in the order given.
std::unique_ptr<ManagedStore> makeManagedStore(std::string_view entityName, GatewayClient& client,
                                               const RecordType& itemType,
                                               const std::vector<ManagedOperation>& operations);

// Reverts the records and list views given, in order: a list view through viewStore, a record
// through the store that storeFor gives for its entity (none: skipped). True when any revert
// did anything. Throws ServiceError at an element that is neither (the elements before stay
// reverted).
bool revertManagedItems(const std::vector<RevertItem>& items, ManagedStore& viewStore,
                        const std::function<ManagedStore*(std::string_view)>& storeFor);

}  // namespace cvl
