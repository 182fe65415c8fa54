#include "services/webcamsservice/_Super_WebCamsService.h"

#include "platform/core/EntityMetadata.h"
#include "platform/remoting/AnswerConversion.h"
#include "valueObjects/Web_Cams.h"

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

    store_ = std::make_unique<ManagedStore>();
    managersArray.push_back(store_.get());
    store_->setName(ManagedStore::nameFor(DATA_MANAGER_WEB_CAMS));
    store_->setGatewayClient(&gatewayClient());
    store_->setIdentity("id");
    store_->setItemType(camera);
    const std::string properties = joinedPropertyNames(Web_Cams());

    store_->addOperation(managed("getWeb_CamsByID", ManagedKind::Get, "id"));
    ManagedOperation paged = managed("getWeb_Cams_paged", ManagedKind::Query, "startIndex,numItems");
    paged.propertyList = properties;
    paged.countOperation = "count";
    paged.paging = true;
    paged.positionalPagingParameters = true;
    store_->addOperation(paged);
    ManagedOperation all = managed("getAllWeb_Cams", ManagedKind::Query, "");
    all.propertyList = properties;
    store_->addOperation(all);
    store_->addOperation(managed("deleteWeb_Cams", ManagedKind::Delete, "id"));
    store_->addOperation(managed("updateWeb_Cams", ManagedKind::Update, "item"));
    store_->addOperation(managed("createWeb_Cams", ManagedKind::Create, "item"));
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
