/*
 * Decodes a set of pictures on a worker and hands each one to the first QML load that asks for it.
 * `prepare` lists the pictures and starts the worker; the interceptor then turns a matching source
 * URL into an image provider URL carrying the entry's index, and the provider uses that index to
 * find the decoded result. All of them share one mutex-guarded state, held by shared pointer so
 * that it outlives whichever goes first.
 */
#include "platform/ui/PreparedPictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutexLocker>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlEngine>
#include <QQmlFile>
#include <QQuickImageProvider>
#include <cmath>

#include "platform/ui/WorkerPool.h"

namespace cvl::ui {

namespace {

constexpr const char* providerId = "cvlprepared";

// The size an Image with fill mode PreserveAspectFit asks the decoder for: the picture scaled by
// the larger of the two ratios, the sides rounded.
QSize fitSize(QSize original, QSize requested) {
    // A 400 x 300 picture asked for at 200 x 200 has ratios 0.5 and 0.667, so it becomes 267 x
    // 200: it covers the request rather than fitting inside it. A side of 0 leaves the choice to
    // the other.
    double ratio = 0;
    if (requested.width() > 0) ratio = double(requested.width()) / original.width();
    if (requested.height() > 0) {
        const double hr = double(requested.height()) / original.height();
        if (ratio == 0 || hr > ratio) ratio = hr;
    }
    if (ratio <= 0) return {};
    return {int(std::lround(original.width() * ratio)), int(std::lround(original.height() * ratio))};
}

}  // namespace

QImage PreparedPictures::decode(const QString& path, QSize requested, QSize* original) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The format named by the suffix, as the Image's own loading picks it, saves probing every
    // image plugin.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    const QSize own = reader.size();
    if (original) *original = own;
    // An unknown or empty own size must not reach `fitSize`, which divides by its sides.
    if (!own.isEmpty() && (requested.width() > 0 || requested.height() > 0)) {
        const QSize scaled = fitSize(own, requested);
        if (scaled.isValid()) reader.setScaledSize(scaled);
    }
    QImage image;
    reader.read(&image);
    return image;
}

class PreparedPictures::Provider : public QQuickImageProvider {
public:
    explicit Provider(std::shared_ptr<State> state) : QQuickImageProvider(Image), state_(std::move(state)) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        bool ok = false;
        const qsizetype index = id.toLongLong(&ok);
        QString path;
        std::shared_future<Decoded> ready;
        {
            QMutexLocker lock(&state_->mutex);
            if (!ok || index < 0 || index >= qsizetype(state_->entries.size())) return {};
            Entry& e = state_->entries[size_t(index)];
            path = e.path;
            // Copied out under the lock but waited for after it, so a decode still running does
            // not block the interceptor.
            if (e.decoded.valid() && requestedSize == e.size) ready = e.decoded;
            e.decoded = {};  // from now on its loads go to the file
            e.used = true;
        }
        if (ready.valid()) {
            // Blocks until the worker has set this result, which includes the pictures queued
            // before it.
            const Decoded& d = ready.get();
            if (size) *size = d.original;
            return d.image;
        }
        return decode(path, requestedSize, size);
    }

private:
    std::shared_ptr<State> state_;
};

class PreparedPictures::Interceptor : public QQmlAbstractUrlInterceptor {
public:
    explicit Interceptor(std::shared_ptr<State> state) : state_(std::move(state)) {}

    QUrl intercept(const QUrl& url, DataType type) override {
        if (type != UrlString) return url;
        QMutexLocker lock(&state_->mutex);
        // The index stays a valid id because entries are only ever appended. An entry is marked
        // used by the provider, not here.
        for (size_t i = 0; i < state_->entries.size(); ++i)
            if (!state_->entries[i].used && state_->entries[i].url == url)
                return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(providerId)).arg(i));
        return url;
    }

private:
    std::shared_ptr<State> state_;
};

PreparedPictures::PreparedPictures() = default;
PreparedPictures::~PreparedPictures() = default;

void PreparedPictures::prepare(const std::vector<Picture>& pictures) {
    struct Job {
        QString path;
        QSize size;
        std::promise<Decoded> result;
    };
    auto jobs = std::make_shared<std::vector<Job>>();
    {
        QMutexLocker lock(&state_->mutex);
        for (const Picture& p : pictures) {
            const QString path = QQmlFile::urlToLocalFileOrQrc(p.url);
            if (path.isEmpty()) continue;
            // Unusable URLs are skipped in both lists, so each job keeps the promise behind its
            // own entry's future.
            Job& job = jobs->emplace_back(Job{path, p.size, {}});
            state_->entries.push_back({p.url, path, p.size, job.result.get_future().share()});
        }
    }
    if (jobs->empty()) return;
    // Captures the jobs and not `this`, so the work can finish after this object is gone.
    runOnWorker([jobs] {
        for (Job& job : *jobs) {
            Decoded d;
            d.image = decode(job.path, job.size, &d.original);
            job.result.set_value(std::move(d));
        }
    });
}

void PreparedPictures::install(QQmlEngine* engine) {
    if (!interceptor_) interceptor_ = std::make_unique<Interceptor>(state_);
    // The engine takes ownership of the provider but not of the interceptor, which stays owned
    // here.
    engine->addImageProvider(QLatin1String(providerId), new Provider(state_));
    engine->addUrlInterceptor(interceptor_.get());
}

void PreparedPictures::uninstall(QQmlEngine* engine) {
    if (interceptor_) engine->removeUrlInterceptor(interceptor_.get());
}

}  // namespace cvl::ui
