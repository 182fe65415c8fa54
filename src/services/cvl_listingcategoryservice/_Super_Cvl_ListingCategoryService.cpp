#include "services/cvl_listingcategoryservice/_Super_Cvl_ListingCategoryService.h"

#include "cvl_settings.h"
#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/ManagedStoreSetup.h"
#include "valueObjects/ListingCategory.h"

namespace cvl {

_Super_Cvl_ListingCategoryService::_Super_Cvl_ListingCategoryService() {
    const RecordType& category = ListingCategory::recordType();
    configureGatewayClient(&ListingCategory::_initRemoteClassAlias, gatewayName, {
        {"getAllListingCategory", Answer::listOf(category)},
        {"getListingCategoryByID", Answer::one(category)},
        {"createListingCategory", Answer::int32()},
        {"updateListingCategory", Answer::undeclared()},
        {"deleteListingCategory", Answer::undeclared()},
        {"count", Answer::int32()},
        {"getListingCategory_paged", Answer::listOf(category)},
    });

    const std::string properties = joinedPropertyNames(ListingCategory());
    store_ = makeManagedStore(DATA_MANAGER_LISTINGCATEGORY, gatewayClient(), category, {
        managedUpdate("updateListingCategory"),
        managedQuery("getAllListingCategory", properties),
        managedGet("getListingCategoryByID"),
        managedPagedQuery("getListingCategory_paged", properties, "count"),
        managedCreate("createListingCategory"),
        managedDelete("deleteListingCategory"),
    });
    managersArray.push_back(store_.get());
    gatewayClient().setManagedStores(managersArray);
}

_Super_Cvl_ListingCategoryService::~_Super_Cvl_ListingCategoryService() { gatewayClient().setManagedStores({}); }

void _Super_Cvl_ListingCategoryService::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_Cvl_ListingCategoryService::getAllListingCategory() {
    return gatewayClient().send("getAllListingCategory", {});
}
std::shared_ptr<ItemReference> _Super_Cvl_ListingCategoryService::getListingCategoryByID(std::int32_t id) {
    return std::dynamic_pointer_cast<ItemReference>(gatewayClient().send("getListingCategoryByID", {Value(id)}));
}
std::shared_ptr<ItemReference> _Super_Cvl_ListingCategoryService::createListingCategory(
    std::shared_ptr<ListingCategory> item) {
    return std::dynamic_pointer_cast<ItemReference>(
        gatewayClient().send("createListingCategory", {Value(std::move(item))}));
}
std::shared_ptr<ItemReference> _Super_Cvl_ListingCategoryService::updateListingCategory(
    std::shared_ptr<ListingCategory> item) {
    return std::dynamic_pointer_cast<ItemReference>(
        gatewayClient().send("updateListingCategory", {Value(std::move(item))}));
}
PendingCallPtr _Super_Cvl_ListingCategoryService::deleteListingCategory(std::int32_t id) {
    return gatewayClient().send("deleteListingCategory", {Value(id)});
}
PendingCallPtr _Super_Cvl_ListingCategoryService::count() { return gatewayClient().send("count", {}); }
PendingCallPtr _Super_Cvl_ListingCategoryService::getListingCategory_paged() {
    return gatewayClient().send("getListingCategory_paged", {});
}

ManagedStore* _Super_Cvl_ListingCategoryService::getDataManager(std::string_view entityName) const {
    return entityName == DATA_MANAGER_LISTINGCATEGORY ? store_.get() : nullptr;
}

PendingCallPtr _Super_Cvl_ListingCategoryService::commit(ListPtr records, bool cascade) {
    return store_->commit(std::move(records), cascade);
}

bool _Super_Cvl_ListingCategoryService::revertChanges() { return store_->revertChanges(); }

bool _Super_Cvl_ListingCategoryService::revertChanges(const std::vector<RevertItem>& items) {
    return revertManagedItems(items, *store_, [this](std::string_view entity) { return getDataManager(entity); });
}

}  // namespace cvl
