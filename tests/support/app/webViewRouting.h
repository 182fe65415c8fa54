#pragma once
// Sends the web views' requests for the build-time hosts (the site, the map service and the
// development machine's port 8888) to one loopback origin, a development site on an ephemeral
// port, while it lives. The web views' engine (the default QtWebEngine profile) asks this
// interceptor about every request, sub-resources included, and follows its redirect. Make it
// after the application object exists; the last one made is in force, and its end puts the
// one before it back. The tests' main makes the first, to a closed port, for the whole run.
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QSet>
#include <QTest>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include "closedPort.h"
#include "platform/ui/StageWebView.h"

namespace cvl::test {

class WebViewRouting : public QWebEngineUrlRequestInterceptor {
public:
    explicit WebViewRouting(QUrl origin) : origin_(std::move(origin)), previous_(current()) {
        profile()->setUrlRequestInterceptor(this);
        current() = this;
    }
    ~WebViewRouting() override {
        current() = previous_;
        profile()->setUrlRequestInterceptor(previous_);
    }
    WebViewRouting(const WebViewRouting&) = delete;
    WebViewRouting& operator=(const WebViewRouting&) = delete;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        QUrl url = info.requestUrl();
        if (!isBuildTimeHost(url)) return;
        url.setScheme(origin_.scheme());
        url.setHost(origin_.host());
        url.setPort(origin_.port());
        info.redirect(url);
    }

private:
    static QQuickWebEngineProfile* profile() { return QQuickWebEngineProfile::defaultProfile(); }
    static WebViewRouting*& current() {
        static WebViewRouting* routing = nullptr;
        return routing;
    }

    const QUrl origin_;
    WebViewRouting* const previous_;
};

// The title of the page the web view shows, as its web view item reports it.
inline QString pageTitle(const ui::StageWebView* view) {
    const QQuickItem* item = view ? view->item() : nullptr;
    const QObject* web = item ? item->findChild<QObject*>(QStringLiteral("webView")) : nullptr;
    return web ? web->property("title").toString() : QString();
}

// Waits until the web view has loaded a page of that title.
inline bool showsPage(const ui::StageWebView* view, const QString& title, int timeoutMs = 8000) {
    return QTest::qWaitFor(
        [&] {
            const QQuickItem* item = view ? view->item() : nullptr;
            const QObject* web = item ? item->findChild<QObject*>(QStringLiteral("webView")) : nullptr;
            return web && !web->property("loading").toBool() && pageTitle(view) == title;
        },
        timeoutMs);
}

}  // namespace cvl::test
