#pragma once
// Sends every request to another origin: replaces the scheme, host and port of each URL and
// keeps its path and query. Tests route the services to a loopback server with it.
#include <memory>
#include <string>

#include "platform/remoting/Transport.h"

namespace cvl {

class RewritingTransport : public Transport {
public:
    // `origin` is "scheme://host:port", e.g. "http://127.0.0.1:40123".
    RewritingTransport(std::shared_ptr<Transport> inner, std::string origin);

    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override;

    void runOffLoop(std::function<void()> work, std::function<void()> then) override {
        inner_->runOffLoop(std::move(work), std::move(then));
    }

    // The URL with its origin replaced; a URL without "://" gets the origin in front.
    std::string rewrite(const std::string& url) const;

private:
    std::shared_ptr<Transport> inner_;
    std::string origin_;
};

}  // namespace cvl
