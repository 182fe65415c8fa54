// Start-up: from main() to the first frame of the home screen, against bare Qt Quick windows
// with the same web view set-up (AA_ShareOpenGLContexts, QtWebView::initialize):
//   quick   a QQuickView showing an empty Item from QML (a QML engine and QtQuick, no content)
//   text    the same with one line of text: what any screen with a caption pays for its fonts
//   window  a QQuickWindow and no QML at all (the platform's floor)
// Each figure is a fresh process: the program runs itself once per measurement, the three in
// turns (the order rotated every round), and prints each round's ratios and the median with
// its range. Offscreen unless QT_QPA_PLATFORM says otherwise.
//
//   startup_bench [rounds]         the side-by-side run (default 21 rounds, one of warm-up)
//   startup_bench --child app      one start-up of the app; prints "<frame ns> <start() ns>"
//   startup_bench --child quick    one start-up of the empty QML window; prints "<frame ns> 0"
//   startup_bench --child text     one start-up of the QML window with a text; prints "<frame ns> 0"
//   startup_bench --child window   one start-up of the plain window; prints "<frame ns> 0"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QtWebView/QtWebView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

#include "cindervalelocal.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenNavigator.h"

namespace {

using Clock = std::chrono::steady_clock;

long long nsSince(Clock::time_point t0) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - t0).count();
}

// The same set-up as the app's main().
void prepareProcess() {
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QtWebView::initialize();
}

// True when every image of the window's scene has loaded (none still on its way, none failed).
bool imagesDrawn(QQuickWindow* window) {
    const auto items = window->contentItem()->findChildren<QQuickItem*>();
    return std::all_of(items.begin(), items.end(), [](QQuickItem* item) {
        return !item->inherits("QQuickImageBase") || item->property("source").toUrl().isEmpty() ||
               item->property("status").toInt() == 1;  // Image.Ready
    });
}

// Prints the figures once the window has drawn its first complete frame (`complete`: the
// screen is there and every picture in it has loaded) and leaves at once: what follows is not
// part of start-up. `required` must hold by the first frame.
void reportFirstFrame(QQuickWindow* window, Clock::time_point t0, const long long* startNs,
                      const std::function<bool()>& required) {
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
        const long long frameNs = nsSince(t0);
        if (!required()) {
            std::fprintf(stderr, "first frame without the home screen\n");
            std::fflush(stderr);
            std::_Exit(2);
        }
        if (!imagesDrawn(window)) return;  // a picture still loading: the next frame draws it
        std::printf("%lld %lld\n", frameNs, *startNs);
        std::fflush(stdout);
        std::_Exit(0);
    }, Qt::DirectConnection);
}

int runApp(int argc, char** argv, Clock::time_point t0) {
    prepareProcess();
    QGuiApplication app(argc, argv);
    static long long startNs = 0;
    const long long appNs = nsSince(t0);
    auto* application = new cindervalelocal;  // left to the exit: teardown is not start-up
    const long long objectNs = nsSince(t0);
    const Clock::time_point s0 = Clock::now();
    application->start();
    startNs = nsSince(s0);
    if (qEnvironmentVariableIsSet("CVL_STARTUP_PHASES"))
        std::fprintf(stderr, "QGuiApplication %.2f ms, application object %.2f ms, start() %.2f ms\n", appNs / 1e6,
                     (objectNs - appNs) / 1e6, startNs / 1e6);
    reportFirstFrame(application->window(), t0, &startNs, [application] {
        cvl::ui::Screen* top = application->navigator()->activeView();
        return top && top->viewName() == application->firstView() && top->content();
    });
    return app.exec();
}

int runQuick(int argc, char** argv, Clock::time_point t0, const char* qml) {
    prepareProcess();
    QGuiApplication app(argc, argv);
    static long long startNs = 0;
    auto* view = new QQuickView;
    view->resize(480, 800);
    view->setColor(QColor::fromRgb(0xDBD6D6));
    QQmlComponent component(view->engine());
    component.setData(qml, QUrl());
    view->setContent(QUrl(), &component, component.create());
    reportFirstFrame(view, t0, &startNs, [view] { return view->rootObject() != nullptr; });
    view->show();
    return app.exec();
}

int runWindow(int argc, char** argv, Clock::time_point t0) {
    prepareProcess();
    QGuiApplication app(argc, argv);
    static long long startNs = 0;
    if (qEnvironmentVariableIsSet("CVL_STARTUP_PHASES"))
        std::fprintf(stderr, "QGuiApplication %.2f ms\n", nsSince(t0) / 1e6);
    auto* window = new QQuickWindow;
    window->resize(480, 800);
    window->setColor(QColor::fromRgb(0xDBD6D6));
    reportFirstFrame(window, t0, &startNs, [] { return true; });
    window->show();
    return app.exec();
}

struct Sample {
    double frameMs = 0;
    double startMs = 0;
};

bool runChild(const std::string& self, const char* mode, Sample& out) {
    const std::string command = "'" + self + "' --child " + mode;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    long long frameNs = 0, startNs = 0;
    const int n = std::fscanf(pipe, "%lld %lld", &frameNs, &startNs);
    const int status = pclose(pipe);
    if (n != 2 || status != 0) return false;
    out.frameMs = frameNs / 1e6;
    out.startMs = startNs / 1e6;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printFigure(const char* name, const std::vector<double>& v, const char* unit) {
    std::printf("%-34s median %7.2f%s  min %7.2f%s  max %7.2f%s\n", name, median(v), unit,
                *std::min_element(v.begin(), v.end()), unit, *std::max_element(v.begin(), v.end()), unit);
}

int drive(int rounds) {
    char buffer[4096];
    const ssize_t len = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (len <= 0) return 1;
    const std::string self(buffer, static_cast<size_t>(len));

    constexpr int n = 4;
    const char* modes[n] = {"app", "quick", "text", "window"};
    std::vector<double> figures[n], start, ratio[n];
    std::printf("round   app ms quick ms  text ms window ms  app/quick app/text app/window  app start() ms\n");
    for (int i = -1; i < rounds; ++i) {  // round -1 warms the file cache and is not counted
        Sample sample[n];
        for (int k = 0; k < n; ++k) {
            const int m = (k + (i < 0 ? 0 : i)) % n;
            if (!runChild(self, modes[m], sample[m])) {
                std::fprintf(stderr, "a start-up (%s) failed\n", modes[m]);
                return 1;
            }
        }
        if (i < 0) continue;
        for (int m = 0; m < n; ++m) {
            figures[m].push_back(sample[m].frameMs);
            ratio[m].push_back(sample[0].frameMs / sample[m].frameMs);
        }
        start.push_back(sample[0].startMs);
        std::printf("%5d %8.2f %8.2f %8.2f %8.2f %10.3f %8.3f %10.3f %15.2f\n", i + 1, sample[0].frameMs,
                    sample[1].frameMs, sample[2].frameMs, sample[3].frameMs, ratio[1].back(), ratio[2].back(),
                    ratio[3].back(), sample[0].startMs);
    }
    std::printf("\nmain() to the first frame, %d rounds (%s):\n", rounds, qgetenv("QT_QPA_PLATFORM").constData());
    printFigure("app (home screen)", figures[0], " ms");
    printFigure("empty QML window (quick)", figures[1], " ms");
    printFigure("QML window with a text (text)", figures[2], " ms");
    printFigure("plain QQuickWindow (window)", figures[3], " ms");
    printFigure("app start()", start, " ms");
    printFigure("ratio app / quick", ratio[1], "x ");
    printFigure("ratio app / text", ratio[2], "x ");
    printFigure("ratio app / window", ratio[3], "x ");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Clock::time_point t0 = Clock::now();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "app") == 0) return runApp(argc, argv, t0);
        if (std::strcmp(argv[2], "quick") == 0) return runQuick(argc, argv, t0, "import QtQuick\nItem {}\n");
        if (std::strcmp(argv[2], "text") == 0)
            return runQuick(argc, argv, t0, "import QtQuick\nItem { Text { text: \"Cindervale Lake\" } }\n");
        if (std::strcmp(argv[2], "window") == 0) return runWindow(argc, argv, t0);
        return 1;
    }
    const int rounds = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 21;
    return drive(rounds);
}
