#pragma once
// The model's only road to the network: POST bytes to a URL, get the reply later.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cvl {

struct HttpReply {
    int status = 0;              // HTTP status; 0 when no HTTP answer came
    bool networkError = false;   // the request did not complete
    std::vector<std::uint8_t> body;
};

class Transport {
public:
    using Done = std::function<void(HttpReply)>;
    virtual ~Transport() = default;
    // Sends the request and returns at once; `done` runs later on the event loop, never
    // inside post(). The caller guards its own lifetime inside `done`.
    virtual void post(const std::string& url, const std::string& contentType,
                      std::vector<std::uint8_t> body, Done done) = 0;

    // The transport that services made with no arguments use.
    static std::shared_ptr<Transport> defaultTransport();
    static void setDefault(std::shared_ptr<Transport> transport);
};

}  // namespace cvl
