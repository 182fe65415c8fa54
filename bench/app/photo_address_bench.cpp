// A listing whose photo prefix is 8 MiB, on the listing results screen (offscreen stage): the
// UI-thread time to hand the records to the list and make its rows, and the process's peak
// memory. Run one case per process so that its peak is its own:
//   photo_address_bench --benchmark_filter=HugePrefix --benchmark_repetitions=7
// Cases: HugePrefix (one listing with an 8 MiB prefix and nine ordinary ones), Ordinary (ten
// ordinary listings). Counters: peak_MB (VmHWM at the end of the case), base_MB (resident
// size before it). Photos are asked of a loopback server that answers 404; no call leaves it.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtWebView/QtWebView>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

#include "../../tests/support/app/hostileSite.h"
#include "../../tests/support/app/siteRouting.h"
#include "../../tests/support/app/uiTestSupport.h"
#include "platform/remoting/Transport.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "views/listingResults.h"

using namespace cvl;

namespace {

double statusMB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::strlen(key))) / 1024.0;
    return 0;
}

// Calls go nowhere and are never answered: the list gets its records from the bench.
class SilentTransport : public Transport {
public:
    void post(const std::string&, const std::string&, std::vector<std::uint8_t>, Done) override {}
};

struct App {
    App() {
        Transport::setDefault(std::make_shared<SilentTransport>());
        navigator.registerScreen<listingResults>("listingResults");
        stage = std::make_unique<ui::Stage>(&navigator);
        stage->engine()->setNetworkAccessManagerFactory(&images);
        QQmlComponent styleComponent(stage->engine(), QUrl("qrc:/Cindervale/Views/cindervalelocalStyle.qml"));
        style.reset(styleComponent.create());
        if (style) stage->engine()->rootContext()->setContextProperty("appStyle", style.get());
        stage->load();
        stage->show(false);
        QTest::qWaitForWindowExposed(stage->window());
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        navigator.pushView("listingResults", Value(RecordPtr(sub)));
        test::processDeferredDeletes();
        screen = qobject_cast<listingResults*>(navigator.activeView());
    }
    QQuickItem* listView() const {
        return screen && screen->content() ? screen->content()->findChild<QQuickItem*>("list") : nullptr;
    }

    test::HostileSite site;  // 404 for every photo
    const quint16 port = site.listen();
    test::RoutingNetworkAccessManagerFactory images{site.baseUrl()};
    ui::ScreenNavigator navigator;
    std::unique_ptr<QObject> style;
    std::unique_ptr<ui::Stage> stage;
    listingResults* screen = nullptr;
};

App& app() {
    static App* a = new App;  // lives as long as the process
    return *a;
}

Value listings(std::size_t hugePrefix) {
    std::vector<Value> items;
    for (int i = 0; i < 10; ++i) {
        auto listing = std::make_shared<LesitingReturn>();
        listing->title("Listing " + std::to_string(i));
        listing->phone(std::string("555 0100"));
        listing->prefix(i == 0 && hugePrefix ? std::string(hugePrefix, 'p') : std::string("1_"));
        listing->thumb_id(i + 1);
        listing->type(std::string("jpg"));
        items.push_back(Value(RecordPtr(listing)));
    }
    return makeList(std::move(items));
}

void run(benchmark::State& state, std::size_t hugePrefix) {
    App& a = app();
    QQuickItem* view = a.listView();
    if (!a.screen || !view) {
        state.SkipWithError("no listing results screen");
        return;
    }
    const double base = statusMB("VmRSS:");
    bool made = true;
    for (auto _ : state) {
        state.PauseTiming();
        Value records = listings(hugePrefix);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        a.screen->list.setDataProvider(records);
        view->ensurePolished();  // makes the rows now
        const double seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        state.PauseTiming();
        made = made && test::findItem(view, "row0") != nullptr;
        a.screen->list.setDataProvider(Value());
        view->ensurePolished();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = statusMB("VmHWM:");
    state.counters["base_MB"] = base;
    state.counters["rows_made"] = made ? 1 : 0;
}

void HugePrefix(benchmark::State& state) { run(state, 8u << 20); }
void Ordinary(benchmark::State& state) { run(state, 0); }

BENCHMARK(HugePrefix)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Ordinary)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
