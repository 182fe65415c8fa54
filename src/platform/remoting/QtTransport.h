#pragma once
// The app's transport: HTTP POST through QNetworkAccessManager, answered on the event loop.
// A reply body over maximumReplyBytes is stopped as soon as it is announced or passes the cap;
// runOffLoop runs its work on the transport's own worker thread, never on Qt's global pool,
// which the raster paint engine waits for on the UI thread.
#include <QList>
#include <QPointer>
#include <memory>

#include "platform/remoting/Transport.h"

class QNetworkAccessManager;
class QNetworkReply;
class QThreadPool;

namespace cvl {

class QtTransport : public Transport {
public:
    // Uses its own network access manager unless one is given (which must outlive it).
    explicit QtTransport(QNetworkAccessManager* manager = nullptr);
    // Waits for the work that has started (a decoding is bounded) and drops what has not;
    // aborts the replies still on their way.
    ~QtTransport() override;

    // A reply still on its way when the transport goes is dropped: its callback never runs,
    // whoever owns the manager.
    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override;

    // One reply at a time: the worker decodes them in turn, so that only one decoded reply
    // is in memory beside those already made into records.
    void runOffLoop(std::function<void()> work, std::function<void()> then) override;

    QNetworkAccessManager& manager() { return *manager_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
    std::unique_ptr<QThreadPool> workers_;  // made at the first work
    std::unique_ptr<QNetworkAccessManager> owned_;
    QNetworkAccessManager* manager_;
    // The context of every reply's handlers, gone first with the transport: none runs after it.
    std::unique_ptr<QObject> handlers_;
    QList<QPointer<QNetworkReply>> pending_;  // posted and not finished
};

}  // namespace cvl
