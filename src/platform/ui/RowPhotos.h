#pragma once
// Row photos from the web site. A row's icon draws "image://rowphoto/<its URL>": the photo is
// fetched on a thread of its own through the engine's network access manager factory, several
// at once (Qt's own image loading keeps a handful in flight and decodes them one by one on its
// one thread), and decoded on worker threads at most at the requested size. Only http and
// https photos are fetched; an id naming any other address fails without reading anything.
#include <QObject>
#include <QQuickAsyncImageProvider>
#include <QThread>
#include <QThreadPool>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <atomic>
#include <chrono>
#include <memory>

#include "platform/ui/Picture.h"

class QQmlEngine;
class QJSEngine;

namespace cvl::ui {

struct RowPhotoFetcher;
struct PhotoLoad;

class RowPhotoProvider : public QQuickAsyncImageProvider {
public:
    static constexpr const char* id = "rowphoto";
    // The largest photo body read; a larger one is an error.
    static constexpr qint64 maximumBytes = Picture::maximumBytes;

    // Fetches through a manager from the engine's network access manager factory as it is now
    // (if any), made here: the factory is not used after.
    explicit RowPhotoProvider(QQmlEngine* engine);
    ~RowPhotoProvider() override;

    QQuickImageResponse* requestImageResponse(const QString& imageId, const QSize& requestedSize) override;

    // The image in these bytes, scaled down with its proportions kept to fit within `requested`
    // (a side of 0 or less does not bound), never up: the size Qt's own loading gives.
    // A decode waiting for room in the decoding budget gives up when `cancelled` turns true.
    static QImage decode(const QByteArray& bytes, QSize requested, const std::atomic<bool>* cancelled = nullptr);

    // Starts fetching and decoding these photos at this size, for rows about to ask for them;
    // an address that is not a web address (isWebAddress) is skipped. Those not asked for
    // within maximumAheadAge, or beyond the last maximumAhead, are dropped.
    void fetchAhead(const QList<QUrl>& urls, QSize size);
    static constexpr std::size_t maximumAhead = 64;
    static constexpr std::chrono::seconds maximumAheadAge{30};

    // The pool the photos decode on; it ends with the provider.
    QThreadPool* decoders() { return &decoders_; }

    // The photo loads and image responses alive, of every provider together.
    static int liveLoads();
    static int liveResponses();

private:
    std::shared_ptr<PhotoLoad> start(const QUrl& url, QSize size);

    QThreadPool decoders_;
    QThread thread_;   // the network thread
    QObject* context_;  // lives on it, with its network access manager
    std::shared_ptr<RowPhotoFetcher> fetcher_;
};

// The image URLs that rows' icons load. Made for QML once per engine (a list makes it), which
// gets the provider with it.
class RowPhotos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static RowPhotos* create(QQmlEngine* engine, QJSEngine*);

    // A web address (isWebAddress) through the provider; one of the app's own resources (qrc:,
    // a row's asset icon) as it is; any other (a file, data, another image provider), none.
    static QUrl pictureUrl(const QUrl& source);
    // Every engine's provider fetches these http(s) photos ahead, decoded at `size`.
    static void fetchAhead(const QList<QUrl>& photos, QSize size);
    // The photo URL an image URL from pictureUrl() loads, from the id Qt gives the provider;
    // none when it is not a web address, which the provider then fails without reading.
    static QUrl photoUrl(const QString& imageId);

private:
    RowPhotos() = default;  // made by create() only
};

}  // namespace cvl::ui
