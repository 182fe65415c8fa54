#include "platform/ui/RowPhotos.h"

#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>

#include "platform/ui/PictureDecoding.h"
#include "platform/ui/WebAddress.h"

namespace cvl::ui {

namespace {
std::atomic<int> loadsAlive{0};
std::atomic<int> responsesAlive{0};
}  // namespace

struct PhotoLoad;

// A photo fetched before a row asks for it.
struct Ahead {
    std::shared_ptr<PhotoLoad> load;
    std::chrono::steady_clock::time_point since;
};

// The network side of a provider: owned by it, its work on its thread.
struct RowPhotoFetcher {
    QMutex mutex;
    std::deque<Ahead> ahead;  // photos fetched before a row asked for them, oldest first
    std::vector<std::weak_ptr<PhotoLoad>> loads;  // every load started, given up with the provider
    QObject* context = nullptr;                // on the network thread; null once the provider is gone
    QNetworkAccessManager* manager = nullptr;  // made with the provider, on the network thread after
    QThreadPool* decoders = nullptr;           // the provider's, started from the network thread

    // Runs `work()` on the network thread, unless the provider is gone.
    template <typename F>
    void post(F work) {
        QMutexLocker lock(&mutex);
        if (context) QMetaObject::invokeMethod(context, std::move(work));
    }
};

class RowPhotoResponse;

// Aborts the load's download, if it is on its way (on the network thread, soon after).
static void abortDownload(const std::shared_ptr<PhotoLoad>& load);

// One photo's load, shared by its response (once there is one) and the work in flight for it.
struct PhotoLoad {
    PhotoLoad() { ++loadsAlive; }
    ~PhotoLoad() { --loadsAlive; }
    PhotoLoad(const PhotoLoad&) = delete;
    PhotoLoad& operator=(const PhotoLoad&) = delete;

    std::weak_ptr<RowPhotoFetcher> fetcher;  // not owned: the fetcher's photos fetched ahead hold their loads
    QUrl url;
    QSize requested;
    std::atomic<bool> cancelled{false};
    QPointer<QNetworkReply> reply;  // on the network thread only
    QMutex mutex;
    RowPhotoResponse* response = nullptr;  // null until one takes the load, and once it is cancelled or gone
    bool done = false;
    QImage image;
    QString error;

    void finish(const QImage& image, const QString& error);
    // The response takes the load; it finishes soon after if the load is done.
    void attach(RowPhotoResponse* response);
};

class RowPhotoResponse : public QQuickImageResponse {
public:
    explicit RowPhotoResponse(std::shared_ptr<PhotoLoad> load) : load_(std::move(load)) {
        ++responsesAlive;
        load_->attach(this);
    }
    ~RowPhotoResponse() override {
        {
            QMutexLocker lock(&load_->mutex);
            load_->response = nullptr;
        }
        --responsesAlive;
    }
    QQuickTextureFactory* textureFactory() const override {
        QMutexLocker lock(&load_->mutex);
        return QQuickTextureFactory::textureFactoryForImage(load_->image);
    }
    QString errorString() const override {
        QMutexLocker lock(&load_->mutex);
        return load_->error;
    }
    void cancel() override {
        load_->cancelled = true;
        {
            QMutexLocker lock(&load_->mutex);
            load_->response = nullptr;  // the load no longer finishes it
        }
        abortDownload(load_);
        // Qt deletes a response once it has finished, a cancelled one too. Finished here, on the
        // image loading thread that cancels it, and not by a queued call: when the engine goes,
        // that thread ends right after cancelling and would never see one.
        emit finished();
    }

private:
    std::shared_ptr<PhotoLoad> load_;
};

static void abortDownload(const std::shared_ptr<PhotoLoad>& load) {
    if (const auto fetcher = load->fetcher.lock()) {
        fetcher->post([load] {
            if (load->reply) load->reply->abort();
        });
    }
}

void PhotoLoad::finish(const QImage& result, const QString& failure) {
    QMutexLocker lock(&mutex);
    image = result;
    error = failure;
    done = true;
    if (response) emit response->finished();  // queued to the image loading thread
}

void PhotoLoad::attach(RowPhotoResponse* taker) {
    QMutexLocker lock(&mutex);
    response = taker;
    // Not from within requestImageResponse(): its caller connects to the signal after.
    if (done) QMetaObject::invokeMethod(taker, &QQuickImageResponse::finished, Qt::QueuedConnection);
}

namespace {
// The live providers, each until its engine or itself goes; any thread.
QMutex providersMutex;
QList<RowPhotoProvider*>& providers() {
    static QList<RowPhotoProvider*> list;
    return list;
}
void unlist(RowPhotoProvider* provider) {
    QMutexLocker lock(&providersMutex);
    providers().removeAll(provider);
}
}  // namespace

static void fetch(const std::shared_ptr<PhotoLoad>& load) {
    const auto owner = load->fetcher.lock();
    if (!owner) return;
    // The fetcher outlives the network thread's work: its provider ends that thread first.
    owner->post([load, fetcher = owner.get()] {
        if (load->cancelled) return;
        QNetworkReply* reply = fetcher->manager->get(QNetworkRequest(load->url));
        load->reply = reply;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
            if (received > RowPhotoProvider::maximumBytes || total > RowPhotoProvider::maximumBytes) reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, load, decoders = fetcher->decoders] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                load->finish({}, reply->errorString());
                return;
            }
            decoders->start([load, bytes = reply->readAll()] {
                if (load->cancelled) return;
                const QImage image = RowPhotoProvider::decode(bytes, load->requested, &load->cancelled);
                load->finish(image, image.isNull() ? QStringLiteral("Error decoding: %1").arg(load->url.toString())
                                                   : QString());
            });
        });
    });
}

RowPhotoProvider::RowPhotoProvider(QQmlEngine* engine)
    : context_(new QObject), fetcher_(std::make_shared<RowPhotoFetcher>()) {
    QQmlNetworkAccessManagerFactory* factory = engine->networkAccessManagerFactory();
    QNetworkAccessManager* manager = factory ? factory->create(context_) : nullptr;
    if (!manager) manager = new QNetworkAccessManager(context_);
    if (manager->parent() != context_) manager->setParent(context_);
    thread_.setObjectName(QStringLiteral("row photos"));
    context_->moveToThread(&thread_);  // with its manager
    fetcher_->context = context_;
    fetcher_->manager = manager;
    fetcher_->decoders = &decoders_;
    thread_.start();
    {
        QMutexLocker lock(&providersMutex);
        providers().append(this);
    }
    QObject::connect(engine, &QObject::destroyed, this, [this] { unlist(this); });
}

RowPhotoProvider::~RowPhotoProvider() {
    unlist(this);
    // Every load gives up (a decode stops waiting for room, or reading), its download is aborted
    // on the network thread, and that thread ends then, its context and manager with it.
    {
        QMutexLocker lock(&fetcher_->mutex);
        std::vector<std::shared_ptr<PhotoLoad>> live;
        for (const auto& known : fetcher_->loads) {
            if (auto load = known.lock()) {
                load->cancelled = true;
                live.push_back(std::move(load));
            }
        }
        fetcher_->loads.clear();
        fetcher_->ahead.clear();
        QMetaObject::invokeMethod(context_, [context = context_, live = std::move(live)] {
            for (const auto& load : live)
                if (load->reply) load->reply->abort();
            context->deleteLater();  // when the thread finishes
            QThread::currentThread()->quit();
        });
        fetcher_->context = nullptr;
    }
    thread_.wait();
    decoders_.clear();
    decoders_.waitForDone();
}

int RowPhotoProvider::liveLoads() { return loadsAlive; }
int RowPhotoProvider::liveResponses() { return responsesAlive; }

QQuickImageResponse* RowPhotoProvider::requestImageResponse(const QString& imageId, const QSize& requestedSize) {
    const QUrl url = RowPhotos::photoUrl(imageId);
    std::shared_ptr<PhotoLoad> load;
    {
        QMutexLocker lock(&fetcher_->mutex);
        auto& ahead = fetcher_->ahead;
        const auto found = std::find_if(ahead.begin(), ahead.end(), [&](const Ahead& a) {
            return a.load->url == url && a.load->requested == requestedSize;
        });
        if (found != ahead.end()) {
            load = found->load;
            ahead.erase(found);
        }
    }
    if (load) return new RowPhotoResponse(load);
    return new RowPhotoResponse(start(url, requestedSize));
}

std::shared_ptr<PhotoLoad> RowPhotoProvider::start(const QUrl& url, QSize size) {
    auto load = std::make_shared<PhotoLoad>();
    load->fetcher = fetcher_;
    load->url = url;
    load->requested = size;
    {
        QMutexLocker lock(&fetcher_->mutex);
        auto& loads = fetcher_->loads;
        loads.erase(std::remove_if(loads.begin(), loads.end(), [](const auto& l) { return l.expired(); }), loads.end());
        loads.push_back(load);
    }
    if (isWebAddress(url))
        fetch(load);
    else
        load->finish({}, QStringLiteral("Not a web address"));  // nothing fetched or read
    return load;
}

void RowPhotoProvider::fetchAhead(const QList<QUrl>& urls, QSize size) {
    const auto now = std::chrono::steady_clock::now();
    for (const QUrl& url : urls) {
        if (!isWebAddress(url)) continue;
        std::vector<std::shared_ptr<PhotoLoad>> dropped;
        bool known = false;
        {
            QMutexLocker lock(&fetcher_->mutex);
            auto& ahead = fetcher_->ahead;
            // Photos fetched ahead and not taken in time, or the oldest beyond the cap, go.
            while (!ahead.empty() && (ahead.size() >= maximumAhead || now - ahead.front().since > maximumAheadAge)) {
                ahead.front().load->cancelled = true;
                dropped.push_back(std::move(ahead.front().load));
                ahead.pop_front();
            }
            known = std::any_of(ahead.begin(), ahead.end(), [&](const Ahead& a) {
                return a.load->url == url && a.load->requested == size;
            });
        }
        for (const auto& load : dropped) abortDownload(load);
        if (known) continue;
        std::shared_ptr<PhotoLoad> load = start(url, size);
        QMutexLocker lock(&fetcher_->mutex);
        fetcher_->ahead.push_back({load, now});
    }
}

QImage RowPhotoProvider::decode(const QByteArray& bytes, QSize requested, const std::atomic<bool>* cancelled) {
    const auto scaled = [requested](QSize size) {
        qreal ratio = 0;
        if (requested.width() > 0 && requested.width() < size.width()) ratio = qreal(requested.width()) / size.width();
        if (requested.height() > 0 && requested.height() < size.height()) {
            const qreal byHeight = qreal(requested.height()) / size.height();
            if (ratio == 0 || byHeight < ratio) ratio = byHeight;
        }
        if (ratio == 0) return size;
        return QSize(qMax(1, qRound(size.width() * ratio)), qMax(1, qRound(size.height() * ratio)));
    };
    return pictureDecoding::decode(bytes, scaled, pictureDecoding::budget(), cancelled);
}

void RowPhotos::fetchAhead(const QList<QUrl>& photos, QSize size) {
    if (photos.isEmpty() || size.isEmpty()) return;
    QList<QUrl> remote;
    for (const QUrl& url : photos)
        if (isWebAddress(url)) remote << url;
    if (remote.isEmpty()) return;
    QMutexLocker lock(&providersMutex);
    for (RowPhotoProvider* provider : providers()) provider->fetchAhead(remote, size);
}

RowPhotos* RowPhotos::create(QQmlEngine* engine, QJSEngine*) {
    if (!engine->imageProvider(QString::fromLatin1(RowPhotoProvider::id)))
        engine->addImageProvider(QString::fromLatin1(RowPhotoProvider::id), new RowPhotoProvider(engine));
    return new RowPhotos;
}

QUrl RowPhotos::pictureUrl(const QUrl& source) {
    if (!isWebAddress(source)) return source.scheme() == QLatin1String("qrc") ? source : QUrl();
    return QUrl(QStringLiteral("image://%1/").arg(QLatin1String(RowPhotoProvider::id)) +
                QString::fromLatin1(QUrl::toPercentEncoding(source.toString(QUrl::FullyEncoded))));
}

QUrl RowPhotos::photoUrl(const QString& imageId) {
    const QUrl url = QUrl::fromEncoded(QUrl::fromPercentEncoding(imageId.toLatin1()).toLatin1());
    return isWebAddress(url) ? url : QUrl();
}

}  // namespace cvl::ui
