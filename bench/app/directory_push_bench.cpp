// From pushing the listing results of the directory's largest sub-category to the frame that
// draws the last row's photo: the whole app (offscreen) against the development site on a
// loopback port. Measured on a window tall enough for every row (so the last row exists and
// every photo is waited for) and on the ordinary 480 x 800 window (the rows that show).
// Photos are fetched afresh in every iteration: the image cache is emptied in between.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebView/QtWebView>
#include <atomic>
#include <cstdio>
#include <unistd.h>

#include "../../tests/support/app/siteRouting.h"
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

std::atomic<int> imageRequests{0};

// Routes the images QML loads to the site and counts them.
class CountingManager : public test::RoutingNetworkAccessManager {
public:
    using RoutingNetworkAccessManager::RoutingNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        ++imageRequests;
        return RoutingNetworkAccessManager::createRequest(op, request, data);
    }
};

class CountingFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CountingFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override { return new CountingManager(origin_, parent); }

private:
    const QUrl origin_;
};

QQuickItem* findItem(const QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (child->objectName() == name) return child;
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The app started on its home screen, routed to the site, and the sub-category to push.
struct Harness {
    devsite::DevSite site;
    std::unique_ptr<test::SiteRouting> routing;
    std::unique_ptr<CountingFactory> images;
    std::unique_ptr<cindervalelocal> app;
    std::shared_ptr<ListingCategory> subCategory;
    int listings = 0;

    bool start() {
        if (site.listen(0) == 0) return false;
        routing = std::make_unique<test::SiteRouting>(site.baseUrl());
        images = std::make_unique<CountingFactory>(site.baseUrl());
        app = std::make_unique<cindervalelocal>();
        app->stage()->engine()->setNetworkAccessManagerFactory(images.get());
        app->start();

        // The sub-category with the most listings.
        for (const QJsonObject& c : site.data().categories()) {
            if (c.value("category_id").toInt() == 0) continue;  // a top category
            const int id = c.value("id").toInt();
            const int count = int(site.data().listings(id).size());
            if (count <= listings) continue;
            listings = count;
            subCategory = std::make_shared<ListingCategory>();
            subCategory->id(id);
            subCategory->title1(c.value("title1").toString().toStdString());
        }
        return subCategory != nullptr;
    }
    ~Harness() {
        app.reset();
        settle();
    }
};

Harness* harness = nullptr;

struct Push {
    bool ok = false;
    double rowsSeconds = 0;    // the gateway's answer shown as rows
    double photosSeconds = 0;  // the frame with the last photo drawn
    int requests = 0;
    int rowsWaitedFor = 0;
};

// The rows whose photos are waited for: all rows, or the ones inside the list's area.
std::vector<QQuickItem*> rowsToDraw(QQuickItem* list, int count, bool allRows) {
    std::vector<QQuickItem*> rows;
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int i = 0; i < count; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        if (!row) {
            if (allRows) return {};  // not made yet
            continue;
        }
        if (allRows || row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).intersects(area))
            rows.push_back(row);
    }
    return rows;
}

Push pushOnce(bool allRows) {
    QQuickWindow* window = harness->app->window();
    ui::ScreenNavigator* nav = harness->app->navigator();
    const int requestsBefore = imageRequests;
    Push result;

    QEventLoop loop;
    QObject context;
    QElapsedTimer clock;
    QQuickItem* list = nullptr;
    int rowCount = 0;
    bool photosInFrame = false;
    // Before each frame is drawn: are all photos there? Then the frame that follows shows them.
    QObject::connect(window, &QQuickWindow::afterAnimating, &context, [&] {
        if (photosInFrame || !list || rowCount != harness->listings) return;
        const auto rows = rowsToDraw(list, rowCount, allRows);
        if (rows.empty()) return;
        for (QQuickItem* row : rows) {
            QQuickItem* icon = findItem(row, QStringLiteral("rowIcon"));
            if (!icon || icon->property("status").toInt() != imageReady) return;
        }
        result.rowsWaitedFor = int(rows.size());
        photosInFrame = true;
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &context, [&] {
        if (!photosInFrame || result.ok) return;
        result.photosSeconds = clock.nsecsElapsed() / 1e9;
        result.ok = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);

    clock.start();
    nav->pushView(QStringLiteral("listingResults"), Value(harness->subCategory));
    auto* screen = qobject_cast<listingResults*>(nav->activeView());
    if (screen && screen->content()) {
        list = findItem(screen->content(), QStringLiteral("list"));
        QObject::connect(&screen->list, &ui::ListControl::dataProviderChanged, &context, [&, screen] {
            rowCount = screen->list.count();
            if (result.rowsSeconds == 0) result.rowsSeconds = clock.nsecsElapsed() / 1e9;
        });
        loop.exec();
    }
    result.requests = imageRequests - requestsBefore;

    nav->popView();
    settle();
    window->releaseResources();  // drops the cached photos, so that the next push loads them again
    settle();
    return result;
}

void BM_PushListingResultsToLastPhotoDrawn(benchmark::State& state) {
    const bool allRows = state.range(0) == 1;
    QQuickWindow* window = harness->app->window();
    window->resize(480, allRows ? 2000 : 800);
    settle();

    if (!pushOnce(allRows).ok) {  // warm-up: the screen's layout is compiled once
        state.SkipWithError("the photos were not drawn in time");
        return;
    }
    double rows = 0, requests = 0, waited = 0;
    for (auto _ : state) {
        const Push push = pushOnce(allRows);
        if (!push.ok) {
            state.SkipWithError("the photos were not drawn in time");
            break;
        }
        state.SetIterationTime(push.photosSeconds);
        rows += push.rowsSeconds;
        requests += push.requests;
        waited = push.rowsWaitedFor;
    }
    state.counters["listings"] = harness->listings;
    state.counters["rowsWaitedFor"] = waited;
    state.counters["imageRequests"] = benchmark::Counter(requests, benchmark::Counter::kAvgIterations);
    state.counters["rowsShown_ms"] = benchmark::Counter(rows * 1000, benchmark::Counter::kAvgIterations);
    window->resize(480, 800);
    settle();
}
BENCHMARK(BM_PushListingResultsToLastPhotoDrawn)
    ->ArgName("allRows")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(8)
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
            std::printf("sub-category %d \"%s\": %d listings\n", h.subCategory->id(),
                        h.subCategory->title1().value_or("").c_str(), h.listings);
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
