#pragma once
// Sends everything the app fetches to one loopback origin (a development site on an
// ephemeral port) while it lives: the services' gateway calls (the default transport),
// pictures (Picture's default manager) and the images that QML loads (a network access
// manager factory, set on an engine with routeEngine()). Make it before the application
// object, so that the app keeps the transport set here, and let it go after the app.
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <memory>

#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/ui/Picture.h"
#include "closedPort.h"
#include "routingNetworkAccess.h"

namespace cvl::test {

// Every network access manager a QML engine makes (also on its image loading threads)
// routes to the origin.
class RoutingNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit RoutingNetworkAccessManagerFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override {
        return new RoutingNetworkAccessManager(origin_, parent);
    }

private:
    const QUrl origin_;
};

class SiteRouting {
public:
    explicit SiteRouting(const QUrl& origin)
        : previousTransport_(Transport::defaultTransport()),
          pictures_(origin),
          images_(origin) {
        Transport::setDefault(std::make_shared<RewritingTransport>(
            std::make_shared<QtTransport>(), origin.toString(QUrl::RemovePath).toStdString()));
        ui::Picture::setDefaultNetworkAccessManager(&pictures_);
    }
    ~SiteRouting() {
        ui::Picture::setDefaultNetworkAccessManager(closedPortPictures());
        Transport::setDefault(previousTransport_);
    }
    SiteRouting(const SiteRouting&) = delete;
    SiteRouting& operator=(const SiteRouting&) = delete;

    // Call before the engine loads anything from the network; the engine must go first.
    void routeEngine(QQmlEngine* engine) { engine->setNetworkAccessManagerFactory(&images_); }

private:
    std::shared_ptr<Transport> previousTransport_;
    RoutingNetworkAccessManager pictures_;
    RoutingNetworkAccessManagerFactory images_;
};

}  // namespace cvl::test
