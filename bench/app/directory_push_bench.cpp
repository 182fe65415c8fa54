// From pushing the listing results of the directory's largest sub-category to the frame that
// draws the last row's photo: the whole app (offscreen) against the development site, which
// runs on a thread of its own with its own event loop. Side by side, in every iteration, the
// same gateway request and the same photos fetched one after the other over one keep-alive
// connection: the floor that the push is measured against (the ratio). The floor is fetched
// two ways: over a plain socket (what the wire allows) and over a new QNetworkAccessManager,
// each request sent when the one before has finished (what the platform's HTTP client allows
// on one connection).
// Measured on a window tall enough for the list to show every row (so every row is made at
// once and every photo is waited for) and on the ordinary 480 x 800 window (the rows that
// show; the floor then fetches as many photos). Photos are fetched afresh in every iteration:
// the image cache is emptied in between. The phases of a push are reported as counters (ms
// from the push; CVL_PUSH_TRACE=1 prints each push's timeline):
//   pushed     pushView has returned (screen built, its content made, the call sent)
//   reply      the gateway's reply has reached the app's transport
//   rows       the list's rows model holds the records
//   delegates  the rows to wait for exist
//   image1     the first photo request has gone out
//   imagesIn   the last photo reply has finished
//   ready      every waited-for photo is Image.Ready
//   frame      the frame showing them has been swapped
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtWebView/QtWebView>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <mutex>
#include <unistd.h>

#include "../../tests/support/app/siteRouting.h"
#include "../../tests/support/app/uiTestSupport.h"
#include "DevSite.h"
#include "SampleData.h"
#include "cindervalelocal.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "valueObjects/ListingCategory.h"
#include "views/listingResults.h"

using namespace cvl;

namespace {

constexpr int imageReady = 1;  // Image.Ready
constexpr int timeoutMs = 10000;

// Nanoseconds on one clock for every thread.
std::int64_t now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// With CVL_PUSH_TRACE set, every push prints its timeline to stderr (ms from the push).
const bool tracing = qEnvironmentVariableIsSet("CVL_PUSH_TRACE");
std::atomic<std::int64_t> pushStart{0};
void trace(const char* what, std::int64_t at = now()) {
    if (tracing) std::fprintf(stderr, "  %8.2f  %s\n", (at - pushStart) / 1e6, what);
}

// What the image loading threads see of one push.
struct ImageTrace {
    std::atomic<int> requests{0};
    std::atomic<std::int64_t> firstRequest{0};
    std::atomic<std::int64_t> lastFinished{0};
    void reset() {
        requests = 0;
        firstRequest = 0;
        lastFinished = 0;
    }
};
ImageTrace images;

// Routes the images QML loads to the site and traces them.
class TracingManager : public test::RoutingNetworkAccessManager {
public:
    using RoutingNetworkAccessManager::RoutingNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        if (images.requests++ == 0) images.firstRequest = now();
        trace("photo requested");
        QNetworkReply* reply = RoutingNetworkAccessManager::createRequest(op, request, data);
        connect(reply, &QNetworkReply::finished, this, [] {
            images.lastFinished = now();
            trace("photo reply finished");
        });
        return reply;
    }
};

class TracingFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit TracingFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override { return new TracingManager(origin_, parent); }

private:
    const QUrl origin_;
};

// The app's gateway calls, passed on, with the time the reply reached the transport and the
// last request (for the floor to send the same).
class TracingTransport : public Transport {
public:
    explicit TracingTransport(std::shared_ptr<Transport> inner) : inner_(std::move(inner)) {}
    void post(const std::string& url, const std::string& contentType, std::vector<std::uint8_t> body,
              Done done) override {
        lastUrl = url;
        lastBody = body;
        inner_->post(url, contentType, std::move(body), [done = std::move(done)](HttpReply reply) {
            replied = now();
            trace("gateway reply at the transport", replied);
            done(std::move(reply));
        });
    }
    std::string lastUrl;
    std::vector<std::uint8_t> lastBody;
    static inline std::int64_t replied = 0;

private:
    std::shared_ptr<Transport> inner_;
};

// The development site on its own thread: made, listening and destroyed there.
class SiteThread : public QThread {
public:
    struct Ready {
        quint16 port = 0;
        int subCategoryId = 0;
        QString subCategoryTitle;
        QStringList photos;  // the sub-category's photo file names, in listing order
    };

    Ready startSite() {
        start();
        return ready_.get_future().get();
    }
    ~SiteThread() override {
        quit();
        wait();
    }

protected:
    void run() override {
        Ready ready;
        {
            devsite::DevSite site;
            ready.port = site.listen(0);
            // The sub-category with the most listings.
            std::size_t most = 0;
            for (const QJsonObject& c : site.data().categories()) {
                if (c.value("category_id").toInt() == 0) continue;  // a top category
                const int id = c.value("id").toInt();
                const auto& listings = site.data().listings(id);
                if (listings.size() <= most) continue;
                most = listings.size();
                ready.subCategoryId = id;
                ready.subCategoryTitle = c.value("title1").toString();
                ready.photos.clear();
                for (const QJsonObject& l : listings) ready.photos << devsite::photoFileName(l);
            }
            ready_.set_value(ready);
            if (ready.port != 0) exec();
        }
    }

private:
    std::promise<Ready> ready_;
};

// HTTP/1.1 requests one after the other on one connection, read to the end of each body.
class KeepAliveClient {
public:
    explicit KeepAliveClient(quint16 port) { socket_.connectToHost(QHostAddress::LocalHost, port); }
    bool connected() { return socket_.waitForConnected(timeoutMs); }

    // The status, or 0 on failure.
    int request(const QByteArray& method, const QByteArray& path, const QByteArray& body = {},
                const QByteArray& type = {}) {
        QByteArray head = method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n";
        if (!type.isEmpty()) head += "Content-Type: " + type + "\r\n";
        if (method == "POST") head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket_.write(head + "\r\n" + body);
        qsizetype end;
        while ((end = buffer_.indexOf("\r\n\r\n")) < 0)
            if (!more()) return 0;
        const QByteArray headers = buffer_.left(end).toLower();
        const int status = headers.mid(9, 3).toInt();
        const qsizetype at = headers.indexOf("content-length:");
        if (at < 0) return 0;
        const qsizetype length = headers.mid(at + 15, headers.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        while (buffer_.size() < end + 4 + length)
            if (!more()) return 0;
        lastBody = buffer_.mid(end + 4, length);
        buffer_.remove(0, end + 4 + length);
        return status;
    }
    QByteArray lastBody;

private:
    bool more() {
        if (!socket_.waitForReadyRead(timeoutMs)) return false;
        buffer_ += socket_.readAll();
        return true;
    }
    QTcpSocket socket_;
    QByteArray buffer_;
};

using cvl::test::findItem;

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The app started on its home screen, routed to the site, and the sub-category to push.
struct Harness {
    SiteThread siteThread;
    SiteThread::Ready site;
    std::unique_ptr<test::SiteRouting> routing;
    std::shared_ptr<TracingTransport> transport;
    std::unique_ptr<TracingFactory> factory;
    std::unique_ptr<cindervalelocal> app;
    std::shared_ptr<ListingCategory> subCategory;

    bool start() {
        site = siteThread.startSite();
        if (site.port == 0 || site.photos.isEmpty()) return false;
        const QUrl origin(QStringLiteral("http://127.0.0.1:%1").arg(site.port));
        routing = std::make_unique<test::SiteRouting>(origin);
        transport = std::make_shared<TracingTransport>(Transport::defaultTransport());
        Transport::setDefault(transport);
        factory = std::make_unique<TracingFactory>(origin);
        app = std::make_unique<cindervalelocal>();
        app->stage()->engine()->setNetworkAccessManagerFactory(factory.get());
        app->start();
        subCategory = std::make_shared<ListingCategory>();
        subCategory->id(site.subCategoryId);
        subCategory->title1(site.subCategoryTitle.toStdString());
        return true;
    }
    ~Harness() {
        app.reset();
        settle();
        routing.reset();  // puts back the transport before the traced one
    }
};

Harness* harness = nullptr;

enum Phase { pushed, reply, rows, delegates, image1, imagesIn, ready, frame, phaseCount };
constexpr const char* phaseNames[phaseCount] = {"pushed", "reply", "rows", "delegates",
                                                "image1", "imagesIn", "ready", "frame"};

struct Push {
    bool ok = false;
    double seconds = 0;  // to the frame with the last photo drawn
    double phases[phaseCount] = {};
    int requests = 0;
    int rowsWaitedFor = 0;
    double listHeight = 0, contentHeight = 0;  // of the list, once its photos are drawn
};

// The rows whose photos are waited for: all rows (each inside the list's area, where it is
// drawn), or the ones inside the list's area.
std::vector<QQuickItem*> rowsToDraw(QQuickItem* list, int count, bool allRows) {
    std::vector<QQuickItem*> rows;
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int i = 0; i < count; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        const bool shown =
            row && area.contains(row->mapRectToScene(QRectF(0, 0, row->width(), row->height())));
        if (shown || (!allRows && row && row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).intersects(area)))
            rows.push_back(row);
        else if (allRows)
            return {};  // not made yet, or not (yet) inside the list
    }
    return rows;
}


Push pushOnce(bool allRows) {
    QQuickWindow* window = harness->app->window();
    ui::ScreenNavigator* nav = harness->app->navigator();
    const int listings = int(harness->site.photos.size());
    images.reset();
    TracingTransport::replied = 0;
    Push result;

    QEventLoop loop;
    QObject context;
    QQuickItem* list = nullptr;
    int rowCount = 0;
    bool photosInFrame = false;
    if (tracing) std::fprintf(stderr, "push\n");
    const std::int64_t start = now();
    pushStart = start;
    const auto mark = [&](Phase p) {
        if (result.phases[p] == 0) result.phases[p] = (now() - start) / 1e6;
    };
    // Before each frame is drawn: are all photos there? Then the frame that follows shows them.
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, &context, [] { trace("frame: sync"); });
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [] { trace("frame: swapped"); });
    QObject::connect(window, &QQuickWindow::afterAnimating, &context, [&] {
        trace("frame: polished");
        if (photosInFrame || !list || rowCount != listings) return;
        const auto rows = rowsToDraw(list, rowCount, allRows);
        if (rows.empty()) return;
        mark(delegates);
        for (QQuickItem* row : rows) {
            QQuickItem* icon = findItem(row, QStringLiteral("rowIcon"));
            if (!icon || icon->property("status").toInt() != imageReady) return;
        }
        mark(ready);
        result.rowsWaitedFor = int(rows.size());
        result.listHeight = list->height();
        result.contentHeight = list->property("contentHeight").toDouble();
        photosInFrame = true;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&] {
        if (!photosInFrame || result.ok) return;
        mark(frame);
        result.seconds = (now() - start) / 1e9;
        result.ok = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

    nav->pushView(QStringLiteral("listingResults"), Value(harness->subCategory));
    mark(pushed);
    trace("pushView returned");
    auto* screen = qobject_cast<listingResults*>(nav->activeView());
    if (screen && screen->content()) {
        list = findItem(screen->content(), QStringLiteral("list"));
        QObject::connect(&screen->list, &ui::ListControl::dataProviderChanged, &context, [&, screen] {
            rowCount = screen->list.count();
            mark(rows);
            trace("rows model filled");
        });
        loop.exec();
    }
    result.requests = images.requests;
    const auto since = [&](std::int64_t t) { return t == 0 ? 0 : (t - start) / 1e6; };
    result.phases[reply] = since(TracingTransport::replied);
    result.phases[image1] = since(images.firstRequest);
    result.phases[imagesIn] = since(images.lastFinished);

    nav->popView();
    settle();
    window->releaseResources();  // drops the cached photos, so that the next push loads them again
    settle();
    return result;
}

// The floor: the same gateway request, then the photos, over one new keep-alive connection.
double fetchOnce(int photos) {
    const std::int64_t start = now();
    KeepAliveClient client(harness->site.port);
    if (!client.connected()) return 0;
    const QByteArray path = QUrl(QString::fromStdString(harness->transport->lastUrl)).path().toUtf8();
    const auto& body = harness->transport->lastBody;
    if (client.request("POST", path, QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())),
                       "application/x-amf") != 200)
        return 0;
    for (int i = 0; i < photos; ++i)
        if (client.request("GET", "/custom/domain_1/image_files/" + harness->site.photos[i].toUtf8()) != 200) return 0;
    return (now() - start) / 1e9;
}

// The same over the platform's HTTP client: a new QNetworkAccessManager, each request sent when
// the one before has finished, so that they all go over its one keep-alive connection.
double fetchOnceWithManager(int photos) {
    const std::int64_t start = now();
    QNetworkAccessManager manager;
    const auto wait = [](QNetworkReply* reply) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        if (!reply->isFinished()) loop.exec();
        const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
        delete reply;
        return ok;
    };
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(harness->site.port);
    QNetworkRequest post(QUrl(origin + QUrl(QString::fromStdString(harness->transport->lastUrl)).path()));
    post.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-amf");
    const auto& body = harness->transport->lastBody;
    if (!wait(manager.post(post, QByteArray(reinterpret_cast<const char*>(body.data()), qsizetype(body.size())))))
        return 0;
    for (int i = 0; i < photos; ++i)
        if (!wait(manager.get(QNetworkRequest(QUrl(origin + "/custom/domain_1/image_files/" + harness->site.photos[i])))))
            return 0;
    return (now() - start) / 1e9;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_PushListingResultsToLastPhotoDrawn(benchmark::State& state) {
    const bool allRows = state.range(0) == 1;
    QQuickWindow* window = harness->app->window();
    window->resize(480, 800);
    settle();
    if (allRows) {  // tall enough for the list to show every row
        const Push sizing = pushOnce(false);
        if (!sizing.ok) {
            state.SkipWithError("the photos were not drawn in time");
            return;
        }
        window->resize(480, 800 + int(std::ceil(sizing.contentHeight - sizing.listHeight)) + 2);
        settle();
    }

    const Push warmUp = pushOnce(allRows);  // the screen's layout is compiled once
    if (!warmUp.ok || fetchOnce(warmUp.rowsWaitedFor) == 0) {
        state.SkipWithError("the photos were not drawn in time");
        return;
    }
    std::vector<double> pushes, ratios, floors, managerRatios, managerFloors;
    double requests = 0, waited = 0, phases[phaseCount] = {};
    std::vector<double> phaseRuns[phaseCount];
    for (auto _ : state) {
        const Push push = pushOnce(allRows);
        if (!push.ok) {
            state.SkipWithError("the photos were not drawn in time");
            break;
        }
        // Each floor as the median of three fetches, against the machine's noise.
        std::vector<double> socketRuns, managerRuns;
        for (int i = 0; i < 3; ++i) {
            socketRuns.push_back(fetchOnce(push.rowsWaitedFor));
            managerRuns.push_back(fetchOnceWithManager(push.rowsWaitedFor));
        }
        const double floor = median(socketRuns), managerFloor = median(managerRuns);
        if (*std::min_element(socketRuns.begin(), socketRuns.end()) == 0 ||
            *std::min_element(managerRuns.begin(), managerRuns.end()) == 0) {
            state.SkipWithError("the photos could not be fetched");
            break;
        }
        state.SetIterationTime(push.seconds);
        pushes.push_back(push.seconds);
        ratios.push_back(push.seconds / floor);
        floors.push_back(floor);
        managerRatios.push_back(push.seconds / managerFloor);
        managerFloors.push_back(managerFloor);
        requests += push.requests;
        waited = push.rowsWaitedFor;
        for (int p = 0; p < phaseCount; ++p) {
            phases[p] += push.phases[p];
            phaseRuns[p].push_back(push.phases[p]);
        }
    }
    if (ratios.empty()) return;
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    state.counters["listings"] = double(harness->site.photos.size());
    state.counters["rowsWaitedFor"] = waited;
    state.counters["imageRequests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["floor_ms"] = median(floors) * 1000;
    state.counters["ratio"] = median(ratios);
    state.counters["ratioMin"] = *low;
    state.counters["ratioMax"] = *high;
    for (int p = 0; p < phaseCount; ++p)
        state.counters[phaseNames[p]] = benchmark::Counter(phases[p], benchmark::Counter::kAvgIterations);
    const auto [managerLow, managerHigh] = std::minmax_element(managerRatios.begin(), managerRatios.end());
    state.counters["managerFloor_ms"] = median(managerFloors) * 1000;
    state.counters["managerRatio"] = median(managerRatios);
    std::printf("allRows:%d  over %zu runs, push median %.2f ms\n"
                "  push / socket floor:  median %.2f, min %.2f, max %.2f (floor median %.2f ms)\n"
                "  push / manager floor: median %.2f, min %.2f, max %.2f (floor median %.2f ms)\n",
                int(allRows), ratios.size(), median(pushes) * 1000, median(ratios), *low, *high,
                median(floors) * 1000, median(managerRatios), *managerLow, *managerHigh,
                median(managerFloors) * 1000);
    std::printf("  phases, median ms from the push:");
    for (int p = 0; p < phaseCount; ++p) std::printf(" %s %.2f", phaseNames[p], median(phaseRuns[p]));
    std::printf("\n");
    window->resize(480, 800);
    settle();
}
BENCHMARK(BM_PushListingResultsToLastPhotoDrawn)
    ->ArgName("allRows")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QGuiApplication app(argc, argv);

    int rc = 0;
    {
        Harness h;
        if (h.start()) {
            harness = &h;
            std::printf("sub-category %d \"%s\": %lld listings\n", h.subCategory->id(),
                        h.subCategory->title1().value_or("").c_str(), qlonglong(h.site.photos.size()));
            benchmark::RunSpecifiedBenchmarks();
            harness = nullptr;
        } else {
            std::fprintf(stderr, "the development site did not start\n");
            rc = 1;
        }
    }
    benchmark::Shutdown();
    return rc;
}
