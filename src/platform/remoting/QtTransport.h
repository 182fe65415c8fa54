#pragma once
// The app's transport: HTTP POST through QNetworkAccessManager, answered on the event loop.
// A reply body over maximumReplyBytes is stopped as soon as it is announced or passes the cap;
// runOffLoop runs its work on the global thread pool.
#include <memory>

#include "platform/remoting/Transport.h"

class QNetworkAccessManager;

namespace cvl {

class QtTransport : public Transport {
public:
    // Uses its own network access manager unless one is given (which must outlive it).
    explicit QtTransport(QNetworkAccessManager* manager = nullptr);
    ~QtTransport() override;

    // A reply still on its way when the transport goes is dropped: its callback never runs.
    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override;

    void runOffLoop(std::function<void()> work, std::function<void()> then) override;

    QNetworkAccessManager& manager() { return *manager_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::unique_ptr<QNetworkAccessManager> owned_;
    QNetworkAccessManager* manager_;
};

}  // namespace cvl
