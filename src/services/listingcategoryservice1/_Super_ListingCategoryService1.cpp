#include "services/listingcategoryservice1/_Super_ListingCategoryService1.h"

#include "valueObjects/ListingCategory.h"

namespace cvl {

_Super_ListingCategoryService1::_Super_ListingCategoryService1() {
    const RecordType& category = ListingCategory::recordType();
    configureGatewayClient(&ListingCategory::_initRemoteClassAlias, gatewayName, {
        {"getAllListingCategory", Answer::listOf(category)},
        {"getListingCategoryByID", Answer::listOf(category)},
        {"createListingCategory", Answer::int32()},
        {"updateListingCategory", Answer::undeclared()},
        {"deleteListingCategory", Answer::undeclared()},
        {"count", Answer::int32()},
        {"getListingCategory_paged", Answer::listOf(category)},
    });
}

void _Super_ListingCategoryService1::preInitializeService() { setDestination(gatewayName); }

PendingCallPtr _Super_ListingCategoryService1::getAllListingCategory(const Value& arg) {
    return gatewayClient().send("getAllListingCategory", {arg});
}
PendingCallPtr _Super_ListingCategoryService1::getListingCategoryByID(std::int32_t id) {
    return gatewayClient().send("getListingCategoryByID", {Value(id)});
}
PendingCallPtr _Super_ListingCategoryService1::createListingCategory(std::shared_ptr<ListingCategory> item) {
    return gatewayClient().send("createListingCategory", {Value(std::move(item))});
}
PendingCallPtr _Super_ListingCategoryService1::updateListingCategory(std::shared_ptr<ListingCategory> item) {
    return gatewayClient().send("updateListingCategory", {Value(std::move(item))});
}
PendingCallPtr _Super_ListingCategoryService1::deleteListingCategory(std::int32_t id) {
    return gatewayClient().send("deleteListingCategory", {Value(id)});
}
PendingCallPtr _Super_ListingCategoryService1::count() { return gatewayClient().send("count", {}); }
PendingCallPtr _Super_ListingCategoryService1::getListingCategory_paged(std::int32_t startIndex, std::int32_t numItems) {
    return gatewayClient().send("getListingCategory_paged", {Value(startIndex), Value(numItems)});
}

}  // namespace cvl
