#include "platform/remoting/RemoteService.h"

namespace cvl {

RemoteService::RemoteService() = default;

RemoteService::~RemoteService() = default;

void RemoteService::completeConstruction() {
    if (constructed_) return;
    constructed_ = true;
    preInitializeService();
    initialize();
}

void RemoteService::initialize() { initialized_ = true; }

}  // namespace cvl
