#pragma once
// The app's transport: HTTP POST through QNetworkAccessManager, answered on the event loop.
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

    QNetworkAccessManager& manager() { return *manager_; }

private:
    std::unique_ptr<QNetworkAccessManager> owned_;
    QNetworkAccessManager* manager_;
};

}  // namespace cvl
