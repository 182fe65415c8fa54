#include "services/cvl_listingcategoryservice/_Super_Cvl_ListingCategoryService.h"

#include "cvl_settings.h"
#include "platform/core/EntityMetadata.h"
#include "platform/remoting/AnswerConversion.h"
#include "valueObjects/ListingCategory.h"

namespace cvl {
namespace {

std::string joinedPropertyNames(const ValueObject& record) {
    std::string names;
    for (const PropertyInfo& p : record.properties()) {
        if (!names.empty()) names += ',';
        names += p.name;
    }
    return names;
}

ManagedOperation managed(const char* name, ManagedKind kind, const char* parameters) {
    ManagedOperation op;
    op.name = name;
    op.kind = kind;
    op.parameters = parameters;
    return op;
}

}  // namespace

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

    store_ = std::make_unique<ManagedStore>();
    managersArray.push_back(store_.get());
    store_->setName(ManagedStore::nameFor(DATA_MANAGER_LISTINGCATEGORY));
    store_->setGatewayClient(&gatewayClient());
    store_->setIdentity("id");
    store_->setItemType(category);
    const std::string properties = joinedPropertyNames(ListingCategory());

    store_->addOperation(managed("updateListingCategory", ManagedKind::Update, "item"));
    ManagedOperation all = managed("getAllListingCategory", ManagedKind::Query, "");
    all.propertyList = properties;
    store_->addOperation(all);
    store_->addOperation(managed("getListingCategoryByID", ManagedKind::Get, "id"));
    ManagedOperation paged = managed("getListingCategory_paged", ManagedKind::Query, "startIndex,numItems");
    paged.propertyList = properties;
    paged.countOperation = "count";
    paged.paging = true;
    paged.positionalPagingParameters = true;
    store_->addOperation(paged);
    store_->addOperation(managed("createListingCategory", ManagedKind::Create, "item"));
    store_->addOperation(managed("deleteListingCategory", ManagedKind::Delete, "id"));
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
    bool any = false;
    for (const RevertItem& item : items) {
        if (const ListView* view = item.listView()) {
            any = store_->revertChanges(*view) || any;
            continue;
        }
        const RecordPtr* record = item.value().get<RecordPtr>();
        if (!record || !*record)
            throw ServiceError("revertChanges called on array that contains non-managed items or collections");
        MetadataPtr model = (*record)->_model();
        std::string_view entity = model ? model->getEntityName() : (*record)->entityName();
        if (ManagedStore* store = getDataManager(entity)) any = store->revertChanges(**record) || any;
    }
    return any;
}

}  // namespace cvl
