#pragma once
// Generated base of WebCamsService: the live cameras, kept in a managed store.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/remoting/ManagedStore.h"
#include "platform/remoting/RemoteService.h"

namespace cvl {

class Web_Cams;

class _Super_WebCamsService : public RemoteService {
public:
    static constexpr const char* gatewayName = "WebCamsService";
    static constexpr std::string_view DATA_MANAGER_WEB_CAMS = "Web_Cams";

    ~_Super_WebCamsService() override;

    // The store, for exactly "Web_Cams"; none for any other name.
    ManagedStore* getDataManager(std::string_view entityName) const;

    PendingCallPtr commit(ListPtr records = nullptr, bool cascade = false);

    // Reverts every pending change of the store.
    bool revertChanges();
    // Reverts the records and list views given, in order; true when any revert did anything.
    // Throws ServiceError at an element that is neither (the elements before stay reverted).
    bool revertChanges(const std::vector<RevertItem>& items);

    PendingCallPtr getAllWeb_Cams();                                            // list
    std::shared_ptr<ItemReference> getWeb_CamsByID(std::int32_t id);             // one record
    std::shared_ptr<ItemReference> createWeb_Cams(std::shared_ptr<Web_Cams> item);  // int
    std::shared_ptr<ItemReference> updateWeb_Cams(std::shared_ptr<Web_Cams> item);  // undeclared
    PendingCallPtr deleteWeb_Cams(std::int32_t id);                             // undeclared
    PendingCallPtr count();                                                     // int
    PendingCallPtr getWeb_Cams_paged();                                         // list

protected:
    _Super_WebCamsService();
    void preInitializeService() override;

private:
    std::unique_ptr<ManagedStore> store_;
    std::vector<ManagedStore*> managersArray;
};

}  // namespace cvl
