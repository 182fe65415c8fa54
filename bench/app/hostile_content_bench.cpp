// What a hostile site can do to the app, measured in the whole app (offscreen): for each case,
// the process's peak memory and the longest the UI thread went without turning its event loop.
// Every repetition runs the app in a fresh child process (so that its peak is its own) against
// a loopback server in this process, on a thread of its own, that serves the hostile content:
//   icons_listings, icons_business   a PNG of 135 KB that decodes to 5,600 x 5,600, as every
//                                    row icon of the listing results and the sponsored rows
//   detail_picture, panzoom_picture  the same PNG as a listing's picture and a camera's picture
//   label_*                          one record whose title1 is 50 MB (over the reply cap, and
//                                    handed to the list directly), and one of 7 MB (under it)
//   reply_*                          a 50 MB reply of 305,051 valid listings, and one just under
//                                    the cap
//   devsite_*                        the development site (time-outs 2 s) at an open-file limit of
//                                    256 with 300 idle connections held open: a valid call's
//                                    answer, then 20,000 calls on its log, then 3 s of waiting
//                                    after which no connection may be left open
// Counters: peak_MB (the child's VmHWM), base_MB (its resident size just before the case),
// ui_block_ms (the longest gap of a 5 ms heartbeat timer on the UI thread while the case ran),
// ok (1: the user sees what the case must show), and figures of each case.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtWebView/QtWebView>
#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "../../tests/support/app/hostileSite.h"
#include "../../tests/support/app/siteRouting.h"
#include "../../tests/support/app/uiTestSupport.h"
#include "DevSite.h"
#include "cindervalelocal.h"
#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/remoting/amf/Amf.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RowRenderer.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "valueObjects/LesitingReturn.h"
#include "valueObjects/ListingCategory.h"
#include "valueObjects/Web_Cams.h"
#include "views/listingCategories.h"
#include "views/listingDisplay.h"
#include "views/listingResults.h"
#include "views/livecams.h"

using namespace cvl;

namespace {

constexpr int imageReady = 1;  // Image.Ready
const char* const hugePhoto = "/custom/domain_1/image_files/1_photo_7.png";

// --- Content ------------------------------------------------------------------------------

Value object(std::initializer_list<std::pair<std::string, Value>> members) {
    auto o = std::make_shared<Object>();
    for (const auto& [name, value] : members) o->set(name, value);
    return Value(o);
}

QByteArray reply(const Value& body) {
    const auto packet = amf::encodeReply("/1/onResult", body);
    return QByteArray(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
}

// Rows that serve as listings, sponsors and categories alike, each with the huge photo.
Value photoRows(int count) {
    std::vector<Value> items;
    for (int i = 0; i < count; ++i) {
        const std::string name = "Listing " + std::to_string(i);
        items.push_back(object({{"id", Value(i)}, {"title", Value(name)}, {"title1", Value(name)},
                                {"phone", Value("555 0100")}, {"prefix", Value("1_")}, {"thumb_id", Value(7)},
                                {"type", Value("png")}}));
    }
    return makeList(std::move(items));
}

Value oneLabel(std::size_t bytes) {
    return makeList({object({{"id", Value(1)}, {"title1", Value(std::string(bytes, 'w'))}})});
}

// `count` listings with a title, phone and photo each, their texts their own (none sent by
// reference): 305,051 of them make 50 MB.
Value listings(int count) {
    std::vector<Value> items;
    items.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        items.push_back(object({{"id", Value(i)},
                                {"title", Value("Lakeside business number " + std::to_string(i) + " of the guide")},
                                {"phone", Value("(555) " + std::to_string(1000000 + i))},
                                {"address", Value(std::to_string(i) + " Shore Road, Cindervale Lake")},
                                {"url", Value("http://www.cindervale-lake.example/listings/" + std::to_string(i))},
                                {"prefix", Value("1_")}, {"thumb_id", Value(i)}, {"type", Value("jpg")}}));
    return makeList(std::move(items));
}
constexpr int rowsOf50MB = 305'051;
constexpr int rowsUnderCap = 49'000;

// --- Measuring in the child ---------------------------------------------------------------

double statusMB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::strlen(key))) / 1024.0;
    return 0;
}

// The longest gap between two ticks of a 5 ms timer on the UI thread.
class Heartbeat {
public:
    Heartbeat() {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.nsecsElapsed();
            maxGap_ = std::max(maxGap_, now - last_);
            last_ = now;
        });
    }
    void start() {
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    double stopMs() {
        timer_.stop();
        maxGap_ = std::max(maxGap_, clock_.nsecsElapsed() - last_);
        return maxGap_ / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 maxGap_ = 0;
};

using cvl::test::findItem;

// Turns the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The rows inside the list's area with their icon pictures all loaded (or failed).
bool visibleIconsLoaded(QQuickItem* list, int* largest) {
    if (!list) return false;
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    int seen = 0;
    for (int i = 0; i < 100; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        if (!row) continue;  // not made, or gone with the scrolling
        if (!row->isVisible() || !row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).intersects(area))
            continue;
        QQuickItem* picture = findItem(row, "rowIconPicture");
        if (!picture || picture->property("status").toInt() != imageReady) return false;
        *largest = std::max({*largest, int(picture->property("implicitWidth").toReal()),
                             int(picture->property("implicitHeight").toReal())});
        ++seen;
    }
    return seen > 0;
}

struct Outcome {
    bool ok = false;
    std::map<std::string, double> figures;
};

struct ChildApp {
    QUrl origin;
    std::unique_ptr<test::RoutingNetworkAccessManager> pictures;
    std::unique_ptr<test::RoutingNetworkAccessManagerFactory> images;
    std::unique_ptr<cindervalelocal> app;

    // `gateway`: the path in front of "/gateway.php" that answers this case.
    ChildApp(const QUrl& site, const std::string& gateway) : origin(site) {
        Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                                   site.toString().toStdString() + gateway));
        pictures = std::make_unique<test::RoutingNetworkAccessManager>(site);
        ui::Picture::setDefaultNetworkAccessManager(pictures.get());
        images = std::make_unique<test::RoutingNetworkAccessManagerFactory>(site);
        app = std::make_unique<cindervalelocal>();
        app->stage()->engine()->setNetworkAccessManagerFactory(images.get());
        app->start();
        waitFor([&] { return app->window()->isExposed(); }, 5000);
        settle();
    }
    ui::ScreenNavigator& nav() { return *app->navigator(); }
    QQuickItem* item(const QString& name) {
        QQuickItem* root = nav().activeView() ? nav().activeView()->content() : nullptr;
        return root ? root->findChild<QQuickItem*>(name) : nullptr;
    }
};

Outcome iconList(ChildApp& c, bool business) {
    Outcome out;
    int largest = 0;
    if (business) {
        c.nav().pushView("listingCategories");
        out.ok = waitFor([&] { return visibleIconsLoaded(findItem(c.item("list2"), "sponsorList"), &largest); });
    } else {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        c.nav().pushView("listingResults", Value(sub));
        QQuickItem* list = c.item("list");
        out.ok = waitFor([&] { return visibleIconsLoaded(list, &largest); });
        // Then down to the last rows.
        if (out.ok && list) {
            list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
            out.ok = waitFor([&] { return visibleIconsLoaded(list, &largest); });
        }
    }
    out.figures["icon_px"] = largest;
    return out;
}

Outcome detailPicture(ChildApp& c, bool panZoom) {
    Outcome out;
    ui::Picture* picture = nullptr;
    ui::BusyIndicator* busy = nullptr;
    if (panZoom) {
        auto cam = std::make_shared<Web_Cams>();
        cam->id(1);
        cam->big_url(c.origin.toString().toStdString() + hugePhoto);
        c.nav().pushView("livecams", Value(cam));
        auto* screen = qobject_cast<livecams*>(c.nav().activeView());
        if (screen) picture = &screen->camUrl, busy = &screen->bi;
    } else {
        auto listing = std::make_shared<LesitingReturn>();
        listing->prefix("1_");
        listing->thumb_id(7);
        listing->type("png");
        c.nav().pushView("listingDisplay", Value(listing));
        auto* screen = qobject_cast<listingDisplay*>(c.nav().activeView());
        if (screen) picture = &screen->imgBox, busy = &screen->bi;
    }
    if (!picture) return out;
    const bool loaded = waitFor([&] { return picture->status() != 0; });
    waitFor([] { return false; }, 100);  // a few frames with the picture
    const QSize max = panZoom ? ui::Picture::zoomMaximumSize() : ui::Picture::screenMaximumSize();
    out.ok = loaded && picture->status() == 200 && !busy->isVisible() && !picture->image().isNull() &&
             picture->image().width() <= max.width() && picture->image().height() <= max.height();
    out.figures["image_px"] = std::max(picture->image().width(), picture->image().height());
    return out;
}

// The label case: over the cap the call fails; under it, or handed to the list directly, the
// row draws a bounded text and the record keeps its own.
Outcome hugeLabel(ChildApp& c, std::size_t bytes, bool direct) {
    Outcome out;
    c.nav().pushView("listingCategories");
    auto* screen = qobject_cast<listingCategories*>(c.nav().activeView());
    if (!screen) return out;
    PendingCallPtr call = screen->getAllListingCategoryResult.token();
    if (!call) return out;
    if (direct) {
        auto record = std::make_shared<ListingCategory>();
        record->id(1);
        record->title1(std::string(bytes, 'w'));
        call->deliverResult(makeList({Value(RecordPtr(record))}));
    }
    if (!waitFor([&] { return call->answered(); })) return out;
    waitFor([] { return false; }, 100);  // a few frames with the rows
    const bool overCap = bytes > maximumReplyBytes && !direct;
    if (overCap) {
        out.ok = call->fault() && screen->elements.contains(&screen->bi) && screen->list.count() == 0;
        return out;
    }
    QQuickItem* row = findItem(c.item("list"), "row0");
    QQuickItem* label = row ? findItem(row, "rowLabel") : nullptr;
    const qsizetype drawn = label ? label->property("text").toString().size() : -1;
    const auto* list = call->result() ? call->result()->get<ListPtr>() : nullptr;
    const RecordPtr* first = list && *list && !(*list)->items.empty() ? (*list)->items[0].get<RecordPtr>() : nullptr;
    const auto* category = first ? dynamic_cast<const ListingCategory*>(first->get()) : nullptr;
    out.figures["drawn_chars"] = double(drawn);
    out.ok = drawn > 0 && drawn <= ui::maximumRowText && category && category->title1() &&
             category->title1()->size() == bytes;
    return out;
}

Outcome bigReply(ChildApp& c, int rows) {
    Outcome out;
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    c.nav().pushView("listingResults", Value(sub));
    auto* screen = qobject_cast<listingResults*>(c.nav().activeView());
    if (!screen) return out;
    PendingCallPtr call = screen->getListingByIDResult.token();
    if (!call || !waitFor([&] { return call->answered(); }, 60000)) return out;
    waitFor([] { return false; }, 100);
    if (rows == rowsOf50MB)
        out.ok = call->fault() && screen->elements.contains(&screen->bi) && screen->list.count() == 0;
    else
        out.ok = !call->fault() && screen->list.count() == rows && !screen->elements.contains(&screen->bi);
    return out;
}

// The shares of the under-cap reply's work, measured after the case on the same bytes: the
// decoding (on a worker in the app) and the conversion to records (on the UI thread).
void replyShares(Outcome& out) {
    const QByteArray bytes = reply(listings(rowsUnderCap));
    QElapsedTimer clock;
    clock.start();
    const amf::Packet packet =
        amf::decodePacket(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    out.figures["decode_worker_ms"] = clock.nsecsElapsed() / 1e6;
    clock.restart();
    const Value records = convertAnswer(Answer::listOf(LesitingReturn::recordType()), packet.messages.at(0).body);
    out.figures["convert_ui_ms"] = clock.nsecsElapsed() / 1e6;
    out.figures["reply_MB"] = bytes.size() / 1048576.0;
}

// The development site at 256 descriptors: announces its port, serves until its input ends,
// then reports.
int devsiteChild() {
    rlimit limit{256, 256};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 1;
    devsite::DevSite site;
    site.setLimits({.idleTimeoutMs = 2000, .readTimeoutMs = 2000, .maximumBody = 1024 * 1024});
    if (!site.listen(0)) return 1;
    int idleClosed = 0, freed = 0;
    QObject::connect(&site, &devsite::DevSite::called, [&](const QString& line) {
        if (line.startsWith("idle for")) ++idleClosed;
        if (line.endsWith("closed the longest idle one")) ++freed;
    });
    std::printf("PORT %u\n", site.port());
    std::fflush(stdout);
    Heartbeat heartbeat;
    const double base = statusMB("VmRSS:");
    heartbeat.start();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0) QCoreApplication::quit();
    });
    QCoreApplication::exec();
    const double block = heartbeat.stopMs();
    qsizetype logBytes = 0;
    for (const QString& line : site.callLog()) logBytes += line.toUtf8().size() + 1;
    std::printf("RESULT ok=1 peak_MB=%.1f base_MB=%.1f ui_block_ms=%.1f log_lines=%lld log_KB=%.1f "
                "closed_idle=%d closed_at_cap=%d open_at_end=%d\n",
                statusMB("VmHWM:"), base, block, qlonglong(site.callLog().size()), logBytes / 1024.0, idleClosed, freed,
                site.connectionCount());
    return 0;
}

int child(const std::string& scenario, const QUrl& site) {
    if (scenario == "devsite") return devsiteChild();
    const std::map<std::string, std::string> gateways = {
        {"icons_listings", "/photos"}, {"icons_business", "/photos"},  {"detail_picture", "/photos"},
        {"panzoom_picture", "/photos"}, {"label_50MB_reply", "/label50"}, {"label_50MB_direct", "/stall"},
        {"label_7MB_reply", "/label7"}, {"reply_50MB", "/reply50"},     {"reply_under_cap", "/reply8"},
    };
    const auto gateway = gateways.find(scenario);
    if (gateway == gateways.end()) return 2;
    ChildApp c(site, gateway->second);

    Heartbeat heartbeat;
    const double base = statusMB("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    heartbeat.start();
    Outcome out;
    if (scenario == "icons_listings") out = iconList(c, false);
    else if (scenario == "icons_business") out = iconList(c, true);
    else if (scenario == "detail_picture") out = detailPicture(c, false);
    else if (scenario == "panzoom_picture") out = detailPicture(c, true);
    else if (scenario == "label_50MB_reply") out = hugeLabel(c, 50'000'000, false);
    else if (scenario == "label_50MB_direct") out = hugeLabel(c, 50'000'000, true);
    else if (scenario == "label_7MB_reply") out = hugeLabel(c, 7'000'000, false);
    else if (scenario == "reply_50MB") out = bigReply(c, rowsOf50MB);
    else if (scenario == "reply_under_cap") out = bigReply(c, rowsUnderCap);
    const double block = heartbeat.stopMs();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double peak = statusMB("VmHWM:");
    if (scenario == "reply_under_cap") replyShares(out);

    std::printf("RESULT ok=%d peak_MB=%.1f base_MB=%.1f ui_block_ms=%.1f seconds=%.4f", out.ok ? 1 : 0, peak, base,
                block, seconds);
    for (const auto& [k, v] : out.figures) std::printf(" %s=%.2f", k.c_str(), v);
    std::printf("\n");
    std::fflush(stdout);
    std::_Exit(0);  // the figures are out; skip the app's teardown
}

// --- The parent ---------------------------------------------------------------------------

std::string self;
QUrl siteUrl;

struct Child {
    pid_t pid = -1;
    int in = -1;   // its standard input
    FILE* out = nullptr;  // its standard output
};

Child spawn(const std::string& scenario) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        close(toChild[1]);
        close(fromChild[0]);
        const std::string s = "--scenario=" + scenario, o = "--site=" + siteUrl.toString().toStdString();
        execl(self.c_str(), self.c_str(), s.c_str(), o.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    return {pid, toChild[1], fdopen(fromChild[0], "r")};
}

// Reads lines until one starts with `prefix`; answers its rest.
std::string lineStarting(FILE* out, const std::string& prefix) {
    char buffer[4096];
    while (out && std::fgets(buffer, sizeof buffer, out)) {
        const std::string line(buffer);
        if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
    }
    return {};
}

std::map<std::string, double> parse(const std::string& text) {
    std::map<std::string, double> values;
    std::istringstream in(text);
    std::string word;
    while (in >> word)
        if (const auto eq = word.find('='); eq != std::string::npos) values[word.substr(0, eq)] = std::stod(word.substr(eq + 1));
    return values;
}

std::map<std::string, double> finish(Child& c, const std::string& resultLine) {
    close(c.in);
    if (c.out) std::fclose(c.out);
    int status = 0;
    waitpid(c.pid, &status, 0);
    return parse(resultLine);
}

// A loopback connection to the port, or -1.
int connectTo(quint16 port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Sends the request and reads one whole answer (head and Content-Length body); answers its
// status, 0 when none came within the time.
int exchange(int fd, const QByteArray& request, int timeoutMs) {
    if (write(fd, request.constData(), size_t(request.size())) != request.size()) return 0;
    QByteArray answer;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buffer[65536];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return 0;
        answer.append(buffer, n);
        const qsizetype end = answer.indexOf("\r\n\r\n");
        if (end < 0) continue;
        const qsizetype at = answer.toLower().indexOf("content-length:");
        const qsizetype length = at < 0 ? 0 : answer.mid(at + 15, answer.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
        if (answer.size() >= end + 4 + length) return answer.mid(9, 3).toInt();
    }
    return 0;
}

QByteArray gatewayCall() {
    const auto packet = amf::encodeRequest("ListingService1.getListingByID", "/1", {Value(std::int32_t(112))});
    const QByteArray body(reinterpret_cast<const char*>(packet.data()), qsizetype(packet.size()));
    return "POST /gateway.php HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void report(benchmark::State& state, const std::map<std::string, double>& figures) {
    for (const auto& [k, v] : figures)
        if (k != "seconds") state.counters[k] = v;
}

void BM_HostileContent(benchmark::State& state, const std::string& scenario) {
    for (auto _ : state) {
        Child c = spawn(scenario);
        const auto figures = finish(c, lineStarting(c.out, "RESULT "));
        if (figures.empty() || figures.at("ok") != 1) state.SkipWithError("the case did not end as it must");
        state.SetIterationTime(figures.count("seconds") ? figures.at("seconds") : 0);
        report(state, figures);
    }
}

void BM_DevSiteUnderSiege(benchmark::State& state) {
    for (auto _ : state) {
        Child c = spawn("devsite");
        const quint16 port = quint16(std::stoi(lineStarting(c.out, "PORT ")));
        std::vector<int> idle;
        for (int i = 0; i < 300; ++i)
            if (const int fd = connectTo(port); fd >= 0) idle.push_back(fd);
        QThread::msleep(200);  // all of them accepted, or waiting in the backlog
        // A valid call while they are held open.
        QElapsedTimer clock;
        clock.start();
        const int fd = connectTo(port);
        const int status = fd >= 0 ? exchange(fd, gatewayCall(), 15000) : 0;
        const double answerMs = clock.nsecsElapsed() / 1e6;
        // Then many calls on one connection, for the log.
        const QByteArray call = gatewayCall();
        int answered = 0;
        for (int i = 0; i < 20000 && fd >= 0; ++i) answered += exchange(fd, call, 5000) == 200;
        // Past the idle time-out every connection held open is closed by the site.
        QThread::msleep(3000);
        if (fd >= 0) close(fd);
        for (const int s : idle) close(s);
        auto figures = finish(c, [&] {
            close(c.in);
            c.in = -1;
            return lineStarting(c.out, "RESULT ");
        }());
        figures["valid_call_ms"] = answerMs;
        figures["calls_answered"] = answered;
        figures["ok"] = status == 200 && answered == 20000 && figures["log_lines"] <= devsite::DevSite::maximumLogLines &&
                        figures["open_at_end"] == 0;
        if (figures.at("ok") != 1) state.SkipWithError("a valid call got no answer, or the log grew");
        state.SetIterationTime(answerMs / 1000);
        report(state, figures);
    }
}

void addStatistics(benchmark::internal::Benchmark* b) {
    b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
    b->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace

int main(int argc, char** argv) {
    self = argv[0];
    std::string scenario;
    QUrl site;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--scenario=", 0) == 0) scenario = a.substr(11);
        if (a.rfind("--site=", 0) == 0) site = QUrl(QString::fromStdString(a.substr(7)));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    if (!scenario.empty()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QtWebView::initialize();
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        return child(scenario, site);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);

    // The hostile site on a thread of its own, so that serving does not wait for this one.
    QThread thread;
    auto* context = new QObject;
    context->moveToThread(&thread);
    thread.start();
    test::HostileSite* hostile = nullptr;
    QMetaObject::invokeMethod(
        context,
        [&] {
            hostile = new test::HostileSite;
            hostile->listen();
            using Answer = test::HostileSite::Answer;
            const QByteArray png = test::hugePng(5600, 5600);
            std::printf("huge PNG: %lld bytes, 5600 x 5600\n", qlonglong(png.size()));
            hostile->serve(hugePhoto, {.contentType = "image/png", .body = png});
            hostile->serve("/photos/gateway.php", {.contentType = "application/x-amf", .body = reply(photoRows(40))});
            hostile->serve("/label50/gateway.php", {.contentType = "application/x-amf", .body = reply(oneLabel(50'000'000))});
            hostile->serve("/label7/gateway.php", {.contentType = "application/x-amf", .body = reply(oneLabel(7'000'000))});
            hostile->serve("/stall/gateway.php", {.kind = Answer::AnnouncedOnly, .body = {}, .announced = 1000});
            const QByteArray big = reply(listings(rowsOf50MB)), under = reply(listings(rowsUnderCap));
            std::printf("replies: %d rows in %lld bytes, %d rows in %lld bytes (cap %zu)\n", rowsOf50MB,
                        qlonglong(big.size()), rowsUnderCap, qlonglong(under.size()), maximumReplyBytes);
            hostile->serve("/reply50/gateway.php", {.contentType = "application/x-amf", .body = big});
            hostile->serve("/reply8/gateway.php", {.contentType = "application/x-amf", .body = under});
            siteUrl = hostile->baseUrl();
        },
        Qt::BlockingQueuedConnection);

    for (const char* s : {"icons_listings", "icons_business", "detail_picture", "panzoom_picture", "label_50MB_reply",
                          "label_50MB_direct", "label_7MB_reply", "reply_50MB", "reply_under_cap"})
        addStatistics(benchmark::RegisterBenchmark(s, [s](benchmark::State& st) { BM_HostileContent(st, s); })
                          ->Iterations(1)
                          ->Repetitions(5)
                          ->UseManualTime()
                          ->Unit(benchmark::kMillisecond));
    addStatistics(benchmark::RegisterBenchmark("devsite_300_idle_at_256_files_then_20000_calls", BM_DevSiteUnderSiege)
                      ->Iterations(1)
                      ->Repetitions(3)
                      ->UseManualTime()
                      ->Unit(benchmark::kMillisecond));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    QMetaObject::invokeMethod(
        context,
        [&] {
            delete hostile;
            delete context;
        },
        Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
    return 0;
}
