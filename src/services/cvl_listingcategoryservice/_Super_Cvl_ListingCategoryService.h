#pragma once
// Generated base of Cvl_ListingCategoryService: directory categories kept in a managed store.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/remoting/ManagedStore.h"
#include "platform/remoting/RemoteService.h"

namespace cvl {

class ListingCategory;

class _Super_Cvl_ListingCategoryService : public RemoteService {
public:
    static constexpr const char* gatewayName = "ListingCategoryService";
    static constexpr std::string_view DATA_MANAGER_LISTINGCATEGORY = "ListingCategory";

    ~_Super_Cvl_ListingCategoryService() override;

    PendingCallPtr getAllListingCategory();                                            // list
    std::shared_ptr<ItemReference> getListingCategoryByID(std::int32_t id);             // one record
    std::shared_ptr<ItemReference> createListingCategory(std::shared_ptr<ListingCategory> item);  // int
    std::shared_ptr<ItemReference> updateListingCategory(std::shared_ptr<ListingCategory> item);  // undeclared
    PendingCallPtr deleteListingCategory(std::int32_t id);                             // undeclared
    PendingCallPtr count();                                                            // int
    PendingCallPtr getListingCategory_paged();                                         // list

    // The store, for exactly "ListingCategory"; none for any other name.
    ManagedStore* getDataManager(std::string_view entityName) const;

    PendingCallPtr commit(ListPtr records = nullptr, bool cascade = false);

    // Reverts every pending change of the store.
    bool revertChanges();
    // Reverts the records and list views given, in order; true when any revert did anything.
    // Throws ServiceError at an element that is neither (the elements before stay reverted).
    bool revertChanges(const std::vector<RevertItem>& items);

protected:
    _Super_Cvl_ListingCategoryService();
    void preInitializeService() override;

private:
    std::unique_ptr<ManagedStore> store_;
    std::vector<ManagedStore*> managersArray;
};

}  // namespace cvl
