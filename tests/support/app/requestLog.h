#pragma once
// The requests a network access manager is asked for, as the app asked for them (before
// routing), from any thread: a routed manager that notes each one, and a QML factory of them.
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlNetworkAccessManagerFactory>
#include <QUrl>

#include "routingNetworkAccess.h"

namespace cvl::test {

class RequestLog {
public:
    void add(const QUrl& url) {
        QMutexLocker lock(&mutex_);
        urls_ << url;
    }
    QList<QUrl> urls() const {
        QMutexLocker lock(&mutex_);
        return urls_;
    }

private:
    mutable QMutex mutex_;
    QList<QUrl> urls_;
};

class RecordingManager : public RoutingNetworkAccessManager {
public:
    RecordingManager(QUrl origin, RequestLog& log, QObject* parent = nullptr)
        : RoutingNetworkAccessManager(std::move(origin), parent), log_(log) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        log_.add(request.url());
        return RoutingNetworkAccessManager::createRequest(op, request, data);
    }

private:
    RequestLog& log_;
};

class RecordingFactory : public QQmlNetworkAccessManagerFactory {
public:
    RecordingFactory(QUrl origin, RequestLog& log) : origin_(std::move(origin)), log_(log) {}
    QNetworkAccessManager* create(QObject* parent) override { return new RecordingManager(origin_, log_, parent); }

private:
    const QUrl origin_;
    RequestLog& log_;
};

}  // namespace cvl::test
