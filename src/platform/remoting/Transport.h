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
    bool tooLarge = false;       // the body passed maximumReplyBytes and was dropped unread
};

// The largest reply body the app takes (8 MiB): the site's replies are outside input, and a
// larger one is a failed call, stopped as soon as it passes the cap.
inline constexpr std::size_t maximumReplyBytes = 8 * 1024 * 1024;

class Transport {
public:
    using Done = std::function<void(HttpReply)>;
    virtual ~Transport() = default;
    // Sends the request and returns at once; `done` runs later on the event loop, never
    // inside post(). The caller guards its own lifetime inside `done`.
    virtual void post(const std::string& url, const std::string& contentType,
                      std::vector<std::uint8_t> body, Done done) = 0;

    // Runs `work` away from the event loop where the transport can (a worker thread), then
    // `then` on the event loop; `work` touches nothing but what it was given. The default runs
    // both at once, in order. A transport that goes before `work` ends drops `then`.
    virtual void runOffLoop(std::function<void()> work, std::function<void()> then) {
        work();
        then();
    }

    // The transport that services made with no arguments use.
    static std::shared_ptr<Transport> defaultTransport();
    static void setDefault(std::shared_ptr<Transport> transport);
};

}  // namespace cvl
