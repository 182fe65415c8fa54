/*
 * Builds a service in two steps: the client's set-up, then a one-time completion that runs the
 * derived class's hook before the service counts as initialized.
 */
#include "platform/remoting/RemoteService.h"

#include "cvl_settings.h"
#include "platform/remoting/AnswerConversion.h"

namespace cvl {

RemoteService::RemoteService() = default;

RemoteService::~RemoteService() = default;

void RemoteService::completeConstruction() {
    if (constructed_) return;
    // Set before the hook, so that a nested call from preInitializeService() returns at once.
    constructed_ = true;
    preInitializeService();
    initialize();
}

void RemoteService::configureGatewayClient(void (*initRemoteClassAlias)(), const std::string& source,
                                           std::vector<Operation> operations) {
    // Comes first: the lines below reach through client_, which is null until now.
    setGatewayClient(std::make_unique<GatewayClient>());
    initRemoteClassAlias();
    client_->setOperations(std::move(operations));
    client_->setAnswerConversion(&convertAnswer);
    client_->setSource(source);
    client_->setEndpoint(settings::developmentEndpoint());
}

void RemoteService::initialize() { initialized_ = true; }

}  // namespace cvl
