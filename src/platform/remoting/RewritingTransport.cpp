/*
 * Swaps the origin of every URL, then leaves the sending to the wrapped transport.
 */
#include "platform/remoting/RewritingTransport.h"

namespace cvl {

// Trailing slashes go, since the path kept by rewrite() brings its own.
RewritingTransport::RewritingTransport(std::shared_ptr<Transport> inner, std::string origin)
    : inner_(std::move(inner)), origin_(std::move(origin)) {
    while (!origin_.empty() && origin_.back() == '/') origin_.pop_back();
}

std::string RewritingTransport::rewrite(const std::string& url) const {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return origin_ + (url.starts_with('/') ? "" : "/") + url;
    std::size_t path = url.find_first_of("/?#", scheme + 3);
    return origin_ + (path == std::string::npos ? "" : url.substr(path));
}

void RewritingTransport::post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
                              Done done) {
    inner_->post(rewrite(url), contentType, std::move(body), std::move(done));
}

}  // namespace cvl
