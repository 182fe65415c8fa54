#include "services/webcamsservice/_Super_WebCamsService.h"

#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/ManagedStoreSetup.h"
#include "valueObjects/Web_Cams.h"

namespace cvl {

_Super_WebCamsService::_Super_WebCamsService() {
    const RecordType& camera = Web_Cams::recordType();
    configureGatewayClient(&Web_Cams::_initRemoteClassAlias, gatewayName, {
        {"getAllWeb_Cams", Answer::listOf(camera)},
        {"getWeb_CamsByID", Answer::one(camera)},
        {"createWeb_Cams", Answer::int32()},
        {"updateWeb_Cams", Answer::undeclared()},
        {"deleteWeb_Cams", Answer::undeclared()},
        {"count", Answer::int32()},
        {"getWeb_Cams_paged", Answer::listOf(camera)},
    });

    const std::string properties = joinedPropertyNames(Web_Cams());
    store_ = makeManagedStore(DATA_MANAGER_WEB_CAMS, gatewayClient(), camera, {
        managedGet("getWeb_CamsByID"),
        managedPagedQuery("getWeb_Cams_paged", properties, "count"),
        managedQuery("getAllWeb_Cams", properties),
        managedDelete("deleteWeb_Cams"),
        managedUpdate("updateWeb_Cams"),
        managedCreate("createWeb_Cams"),
    });
    managersArray.push_back(store_.get());
    gatewayClient().setManagedStores(managersArray);
}

_Super_WebCamsService::~_Super_WebCamsService() { gatewayClient().setManagedStores({}); }

void _Super_WebCamsService::preInitializeService() { setDestination(gatewayName); }

ManagedStore* _Super_WebCamsService::getDataManager(std::string_view entityName) const {
    return entityName == DATA_MANAGER_WEB_CAMS ? store_.get() : nullptr;
}

PendingCallPtr _Super_WebCamsService::commit(ListPtr records, bool cascade) {
    return store_->commit(std::move(records), cascade);
}

bool _Super_WebCamsService::revertChanges() { return store_->revertChanges(); }

bool _Super_WebCamsService::revertChanges(const std::vector<RevertItem>& items) {
    return revertManagedItems(items, *store_, [this](std::string_view entity) { return getDataManager(entity); });
}

PendingCallPtr _Super_WebCamsService::getAllWeb_Cams() { return gatewayClient().send("getAllWeb_Cams", {}); }
std::shared_ptr<ItemReference> _Super_WebCamsService::getWeb_CamsByID(std::int32_t id) {
    return std::dynamic_pointer_cast<ItemReference>(gatewayClient().send("getWeb_CamsByID", {Value(id)}));
}
std::shared_ptr<ItemReference> _Super_WebCamsService::createWeb_Cams(std::shared_ptr<Web_Cams> item) {
    return std::dynamic_pointer_cast<ItemReference>(gatewayClient().send("createWeb_Cams", {Value(std::move(item))}));
}
std::shared_ptr<ItemReference> _Super_WebCamsService::updateWeb_Cams(std::shared_ptr<Web_Cams> item) {
    return std::dynamic_pointer_cast<ItemReference>(gatewayClient().send("updateWeb_Cams", {Value(std::move(item))}));
}
PendingCallPtr _Super_WebCamsService::deleteWeb_Cams(std::int32_t id) {
    return gatewayClient().send("deleteWeb_Cams", {Value(id)});
}
PendingCallPtr _Super_WebCamsService::count() { return gatewayClient().send("count", {}); }
PendingCallPtr _Super_WebCamsService::getWeb_Cams_paged() { return gatewayClient().send("getWeb_Cams_paged", {}); }

}  // namespace cvl
