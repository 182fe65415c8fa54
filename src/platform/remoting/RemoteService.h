#pragma once
// The shared base of every remote service: one gateway client, a destination, the closing
// set-up step and a result signal for every result of the service's calls.
//
// Construction runs in two halves because a base constructor cannot reach the public
// class's preInitializeService: the generated base's constructor configures the client,
// then the public class's constructor calls completeConstruction(), which runs
// preInitializeService once and then the closing set-up step.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/remoting/GatewayClient.h"

namespace cvl {

// An error raised by a service operation. Carries only its message.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RemoteService {
public:
    virtual ~RemoteService();
    RemoteService(const RemoteService&) = delete;
    RemoteService& operator=(const RemoteService&) = delete;

    GatewayClient& gatewayClient() { return *client_; }
    const GatewayClient& gatewayClient() const { return *client_; }

    const std::string& destination() const { return client_->destination(); }
    void setDestination(std::string destination) { client_->setDestination(std::move(destination)); }

    // True once the closing set-up step ran.
    bool initialized() const { return initialized_; }

    GatewayClient::ResultSignal::Id addResultListener(GatewayClient::ResultSignal::Fn fn) {
        return client_->addResultListener(std::move(fn));
    }
    void removeResultListener(GatewayClient::ResultSignal::Id id) { client_->removeResultListener(id); }

protected:
    RemoteService();

    // Keeps the gateway client for the service's whole life; the generated base sets it first.
    void setGatewayClient(std::unique_ptr<GatewayClient> client) { client_ = std::move(client); }

    // The generated base's set-up of its client, in order: a new gateway client, the record
    // type's class-alias hook, the operation table, the conversion by declared kind, the
    // source and the development endpoint.
    void configureGatewayClient(void (*initRemoteClassAlias)(), const std::string& source,
                                std::vector<Operation> operations);

    virtual void preInitializeService() {}

    // The public class's constructor calls this once; later calls do nothing.
    void completeConstruction();

    // The closing set-up step.
    void initialize();

private:
    std::unique_ptr<GatewayClient> client_;
    bool constructed_ = false;
    bool initialized_ = false;
};

}  // namespace cvl
