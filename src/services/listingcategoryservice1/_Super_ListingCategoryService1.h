#pragma once
// Generated base of ListingCategoryService1: directory categories, no store.
#include <cstdint>
#include <memory>

#include "platform/remoting/RemoteService.h"

namespace cvl {

class ListingCategory;

class _Super_ListingCategoryService1 : public RemoteService {
public:
    static constexpr const char* gatewayName = "ListingCategoryService1";

    PendingCallPtr getAllListingCategory(const Value& arg);           // list of ListingCategory
    PendingCallPtr getListingCategoryByID(std::int32_t id);          // list of ListingCategory
    PendingCallPtr createListingCategory(std::shared_ptr<ListingCategory> item);  // int
    PendingCallPtr updateListingCategory(std::shared_ptr<ListingCategory> item);  // undeclared
    PendingCallPtr deleteListingCategory(std::int32_t id);           // undeclared
    PendingCallPtr count();                                          // int
    PendingCallPtr getListingCategory_paged(std::int32_t startIndex, std::int32_t numItems);  // list

protected:
    _Super_ListingCategoryService1();
    void preInitializeService() override;
};

}  // namespace cvl
