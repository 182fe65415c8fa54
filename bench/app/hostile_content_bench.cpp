// What a hostile site can do to the app, measured in the whole app (offscreen): for each case,
// the process's peak memory and the longest the UI thread went without turning its event loop.
// Every repetition runs the app in a fresh child process (so that its peak is its own) against
// a loopback server in this process, on a thread of its own, that serves the hostile content:
//   icons_listings, icons_business   a PNG of 150 KB that decodes to 5,600 x 5,600, as every
//                                    row icon of the listing results and the sponsored rows
//   detail_picture, panzoom_picture  the same PNG as a listing's picture and a camera's picture
//   label_*                          one record whose title1 is 50 MB (over the reply cap, and
//                                    handed to the list directly), and one of 7 MB (under it)
//   reply_*                          a 50 MB reply of 305,051 valid listings, and one just under
//                                    the cap
//   reply_empty_objects              2,790,000 empty AMF3 objects (3 bytes each, under the cap)
//                                    as the listing results; then home, and the resident size
//   reply_references                 one category with 4 KB of texts, then AMF3 references to it
//                                    (2 bytes each) up to the cap, as the categories; then home
//   detail_word_*, detail_lines_8MB, a listing's detail screen whose long description is one
//   detail_title_8MB                 word of 256 KB or 1 MiB, or 8 MiB of lines, or whose title
//                                    is 8 MiB of words
//   address_prefix_8MB, _type_8MB    a listing result whose photo address has an 8 MiB part
//   push_while_photos_decode         the next screen pushed while the huge row photos decode
//   push_while_largest_decodes       the same with baseline JPEGs of 20,000 x 20,000, the largest
//                                    decodes the budget lets through (read at 1/8)
//   <picture>_rows, _camera_thumbs,  each hostile picture of the table (hostilePictures()) as
//   <picture>_detail, _panzoom       the 30 row photos of the listing results, the camera list's
//                                    thumbnails, a listing's picture and a camera's picture
//   <picture>_decode, _quit          for the pictures that cost more to read than their size
//                                    needs: one decode by the policy on a thread of its own
//                                    (decode_ms), and the app destroyed, as a quit does, while the
//                                    listing results' photos decode (quit_ms)
//   scheme_*                         addresses from the site that are not http or https: camera
//                                    thumbnails of data: JPEGs, of file: pictures (local huge JPEGs
//                                    and /etc/passwd), of image://rowphoto/ and qrc: addresses, and
//                                    a listing's website as a file: page whose script sets its
//                                    title. Nothing may load: no row icon ready, no local file
//                                    opened (inotify: files_opened), no page title from the script
//   devsite_*                        the development site (time-outs 2 s) at an open-file limit of
//                                    256 with 300 idle connections held open: a valid call's
//                                    answer, then 20,000 calls on its log, then 3 s of waiting
//                                    after which no connection may be left open
// Counters: peak_MB (the child's VmHWM), base_MB (its resident size just before the case),
// ui_block_ms (the longest gap of a 5 ms heartbeat timer on the UI thread while the case ran),
// ok (1: the user sees what the case must show), and figures of each case. A child that passes
// its case's time-out, or a resident size of memoryCeilingMB (or leaves the machine short of
// memory), is killed: ok=0, timed_out or killed_at_ceiling 1, the time it ran as its block and
// its last peak seen from here.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtWebView/QtWebView>
#include <arpa/inet.h>
#include <cstdio>
#include <atomic>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "../../tests/support/app/hostileSite.h"
#include "../../tests/support/app/hostilePictures.h"
#include "../../tests/support/app/siteRouting.h"
#include "../../tests/support/app/uiTestSupport.h"
#include "DevSite.h"
#include "cindervalelocal.h"
#include "platform/remoting/AnswerConversion.h"
#include "platform/remoting/QtTransport.h"
#include "platform/remoting/RewritingTransport.h"
#include "platform/remoting/amf/Amf.h"
#include "platform/remoting/amf/AmfMarkers.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Picture.h"
#include "platform/ui/RowPhotos.h"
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
#include "views/viewWebsite.h"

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

// --- Replies written byte by byte, as a hostile site sends them -----------------------------
// (the writer would make neither references to one record nor objects without members)

void putU29(QByteArray& out, std::uint32_t v) {
    if (v < 0x80) {
        out.append(char(v));
    } else if (v < 0x4000) {
        out.append(char(0x80 | (v >> 7))).append(char(v & 0x7F));
    } else if (v < 0x200000) {
        out.append(char(0x80 | (v >> 14))).append(char(0x80 | ((v >> 7) & 0x7F))).append(char(v & 0x7F));
    } else {
        out.append(char(0x80 | (v >> 22))).append(char(0x80 | ((v >> 15) & 0x7F)));
        out.append(char(0x80 | ((v >> 8) & 0x7F))).append(char(v & 0xFF));
    }
}

void putAmf3Text(QByteArray& out, const QByteArray& text) {  // inline, never a reference
    putU29(out, std::uint32_t(text.size()) << 1 | 1);
    out += text;
}

// The reply packet "/1/onResult" whose body is these AMF3 bytes after the 0x11 switch.
QByteArray replyOfAmf3(const QByteArray& amf3) {
    QByteArray out;
    auto u16 = [&](int v) { out.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto shortText = [&](const QByteArray& t) { u16(int(t.size())), out += t; };
    u16(3), u16(0), u16(1);
    shortText("/1/onResult");
    shortText("null");
    const quint32 length = quint32(amf3.size() + 1);
    for (int shift = 24; shift >= 0; shift -= 8) out.append(char(length >> shift));
    out.append(char(amf::amf0::AvmPlus));
    return out + amf3;
}

// A list of `count` objects without members: the first one with its traits (dynamic, no sealed
// members), every other one a traits reference and the end of its members, 3 bytes.
constexpr int emptyObjectCount = 2'790'000;
QByteArray emptyObjectsReply(int count) {
    QByteArray body;
    body.reserve(qsizetype(count) * 3 + 16);
    body.append(char(amf::amf3::Array));
    putU29(body, std::uint32_t(count) << 1 | 1);
    body.append(char(0x01));  // no named entries
    body.append(char(amf::amf3::Object)).append(char(0x0B)).append(char(0x01)).append(char(0x01));
    for (int i = 1; i < count; ++i) body.append(char(amf::amf3::Object)).append(char(0x01)).append(char(0x01));
    return replyOfAmf3(body);
}

// A list whose first element is a category with `textBytes` of texts and every other one a
// reference to it (object 1: the list itself is object 0), 2 bytes each, as many as fit under
// the reply cap.
constexpr int referencedTextBytes = 4096;
QByteArray referencesReply(int* count) {
    QByteArray record;
    record.append(char(amf::amf3::Object)).append(char(0x0B)).append(char(0x01));  // dynamic, no class
    auto member = [&](const QByteArray& name, const QByteArray& text) {
        putAmf3Text(record, name);
        record.append(char(amf::amf3::String));
        putAmf3Text(record, text);
    };
    putAmf3Text(record, "id");
    record.append(char(amf::amf3::Integer)).append(char(1));
    const QByteArray words = QByteArray("Cindervale Lake shore and harbour ").repeated(referencedTextBytes / 34 + 1);
    member("title1", words.left(referencedTextBytes / 4));
    member("content1", words.left(referencedTextBytes / 2));
    member("seo_description1", words.left(referencedTextBytes / 4));
    record.append(char(0x01));  // end of the dynamic members
    const qsizetype overhead = 64;  // the packet and the list's head
    *count = int((qsizetype(maximumReplyBytes) - overhead - record.size()) / 2) + 1;
    QByteArray body;
    body.reserve(qsizetype(*count) * 2 + record.size() + 16);
    body.append(char(amf::amf3::Array));
    putU29(body, std::uint32_t(*count) << 1 | 1);
    body.append(char(0x01));
    body += record;
    for (int i = 1; i < *count; ++i) body.append(char(amf::amf3::Object)).append(char(0x02));
    return replyOfAmf3(body);
}

// --- Hostile pictures -----------------------------------------------------------------------
// Each is served in the image folder as "<name>_photo_7.<suffix>" and shown by four cases:
// <name>_rows (the photos of the listing results' 30 rows), <name>_camera_thumbs (the camera
// list's thumbnails), <name>_detail (a listing's picture) and <name>_panzoom (a camera's
// picture). A new picture is one line here.
struct HostilePicture {
    const char* name;
    const char* suffix;  // the file's extension: the rows' `type`
    const char* contentType;
    std::function<QByteArray()> make;  // called in the parent, and in the child of a _decode case
    bool timed = false;  // also its _decode and _quit cases
};

const std::vector<HostilePicture>& hostilePictures() {
    using test::MarkerTrick, test::PngText;
    static const std::vector<HostilePicture> table = {
        {"png_5600", "png", "image/png", [] { return test::hugePng(5600, 5600); }},
        {"gif_5700", "gif", "image/gif", [] { return test::hugeGif(5700, 5700); }},
        {"rle_bmp_5700", "bmp", "image/bmp", [] { return test::hugeRleBmp(5700, 5700); }},
        {"pbm_5700", "pbm", "image/x-portable-bitmap", [] { return test::hugePbm(5700, 5700); }},
        {"pgm_5700", "pgm", "image/x-portable-graymap", [] { return test::hugePgm(5700, 5700); }},
        {"mono_png_5700", "png", "image/png", [] { return test::hugeMonoPng(5700, 5700); }},
        {"grey_png_5700", "png", "image/png", [] { return test::hugeGreyPng(5700, 5700); }},
        {"progressive_jpeg_8000", "jpg", "image/jpeg", [] { return test::hugeJpeg(8000, 8000, true); }},
        {"progressive_jpeg_20000", "jpg", "image/jpeg", [] { return test::hugeJpeg(20000, 20000, true); }},
        {"jpeg_20000", "jpg", "image/jpeg", [] { return test::hugeJpeg(20000, 20000, false); }},
        // Sequential JPEGs whose first scan lacks components (some hundred bytes).
        {"multiscan_jpeg_8000_first_1_of_3", "jpg", "image/jpeg", [] { return test::multiScanJpeg(8000, 8000, 3, 1); }},
        {"multiscan_jpeg_8000_first_2_of_3", "jpg", "image/jpeg", [] { return test::multiScanJpeg(8000, 8000, 3, 2); }},
        {"multiscan_jpeg_8000_first_3_of_4", "jpg", "image/jpeg", [] { return test::multiScanJpeg(8000, 8000, 4, 3); }},
        {"multiscan_jpeg_8000_2x2_first_1", "jpg", "image/jpeg",
         [] { return test::multiScanJpeg(8000, 8000, 3, 1, false, {{2, 2}}); }},
        {"multiscan_jpeg_8000_3x2_first_1", "jpg", "image/jpeg",
         [] { return test::multiScanJpeg(8000, 8000, 3, 1, false, {{3, 2}}); }},
        {"multiscan_arith_jpeg_8000_first_1_of_3", "jpg", "image/jpeg",
         [] { return test::multiScanJpeg(8000, 8000, 3, 1, true); }},
        {"multiscan_jpeg_20000_first_1_of_3", "jpg", "image/jpeg", [] { return test::multiScanJpeg(20000, 20000, 3, 1); }},
        {"progressive_jpeg_8000_1_component", "jpg", "image/jpeg", [] { return test::progressiveJpeg(8000, 8000, 1); }},
        {"progressive_jpeg_8000_4_components", "jpg", "image/jpeg", [] { return test::progressiveJpeg(8000, 8000, 4); }},
        {"progressive_arith_jpeg_8000", "jpg", "image/jpeg", [] { return test::progressiveJpeg(8000, 8000, 3, true); }},
        // A progressive frame behind FF 00 "len", a baseline frame header inside APP1.
        {"marker_trick_jpeg_8000", "jpg", "image/jpeg", [] { return test::markerTrickJpeg(MarkerTrick::StuffedZero); }},
        {"marker_trick_jpeg_20000", "jpg", "image/jpeg",
         [] { return test::markerTrickJpeg(MarkerTrick::StuffedZero, 20000); }},
        {"marker_trick_fill_jpeg_8000", "jpg", "image/jpeg", [] { return test::markerTrickJpeg(MarkerTrick::FillBytes); }},
        {"marker_trick_garbage_jpeg_8000", "jpg", "image/jpeg",
         [] { return test::markerTrickJpeg(MarkerTrick::GarbageBytes); }},
        {"png_rgba16_3500", "png", "image/png", [] { return test::pngOf(3500, 3500, 16, 6, false, false); }},
        {"png_grey_alpha16_3500", "png", "image/png", [] { return test::pngOf(3500, 3500, 16, 4, false, false); }},
        {"png_grey16_3500", "png", "image/png", [] { return test::pngOf(3500, 3500, 16, 0, false, false); }},
        {"png_interlaced_rgba_5000", "png", "image/png", [] { return test::pngOf(5000, 5000, 8, 6, true, false); }},
        {"png_interlaced_rgba_4000", "png", "image/png", [] { return test::pngOf(4000, 4000, 8, 6, true, false); }},
        {"png_interlaced_grey_alpha_4000", "png", "image/png", [] { return test::pngOf(4000, 4000, 8, 4, true, false); }},
        // Containers and frames whose reported size is not what is decoded.
        {"ico_png_5700", "ico", "image/x-icon", [] { return test::icoWithPng(5700, 5700); }},
        {"cur_png_5700", "cur", "image/x-icon", [] { return test::icoWithPng(5700, 5700, true); }},
        {"gif_frame_5700_on_16", "gif", "image/gif", [] { return test::gifFrameLargerThanScreen(16, 16, 5700, 5700); }},
        {"gif_frame_65535_on_16", "gif", "image/gif", [] { return test::gifFrameLargerThanScreen(16, 16, 65535, 65535); },
         true},
        // Metadata: 40 zTXt chunks of 8 MB (320 KB), 960 of them (7.7 MB), the same in an ICO;
        // 15 MB of tEXt, of COM, of APP1 to APP15.
        {"png_ztxt_40x8MB", "png", "image/png",
         [] { return test::pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000); }, true},
        {"png_ztxt_960x8MB", "png", "image/png",
         [] { return test::pngWithTextChunks(64, 64, PngText::Compressed, 960, 7'990'000); }, true},
        {"ico_png_ztxt_40x8MB", "ico", "image/x-icon",
         [] { return test::icoOf(test::pngWithTextChunks(64, 64, PngText::Compressed, 40, 7'990'000)); }, true},
        {"png_text_15MB", "png", "image/png", [] { return test::pngWithTextChunks(64, 64, PngText::Plain, 15, 1'000'000); },
         true},
        {"jpeg_com_15MB", "jpg", "image/jpeg", [] { return test::jpegWithComments(15'000'000); }, true},
        {"jpeg_app_15MB", "jpg", "image/jpeg", [] { return test::jpegWithAppSegments(15'000'000); }, true},
        // Work: progressive JPEGs of 1,024 x 1,024 of 1.6 million and 10,000 scans without data,
        // 10,000 valid distinct refinements then again; a 64 x 64 PNG whose pixel data inflates
        // to 12 GiB (12 MB).
        {"jpeg_scan_bomb_16MB", "jpg", "image/jpeg", [] { return test::scanBombJpeg(1024, 1024, 1'600'000); }, true},
        {"jpeg_scan_bomb_100KB", "jpg", "image/jpeg", [] { return test::scanBombJpeg(1024, 1024, 10'000); }, true},
        {"jpeg_refinements_100KB", "jpg", "image/jpeg", [] { return test::scanBombJpeg(1024, 1024, 10'000, true); },
         true},
        {"png_overlong_12GiB", "png", "image/png", [] { return test::overlongPng(64, 64, 12ll << 30); }, true},
    };
    return table;
}

const std::string imageFolder = "/custom/domain_1/image_files/";
// The picture at its own address for each row (so each row fetches and decodes it), 7 for the
// detail and pan-and-zoom cases.
constexpr int pictureRowCount = 30;
std::string picturePath(const HostilePicture& p, int photo = 7) {
    return imageFolder + p.name + "_photo_" + std::to_string(photo) + "." + p.suffix;
}

// 30 rows that serve as listings and cameras alike, each showing the picture.
Value pictureRows(const HostilePicture& p, const std::string& origin) {
    std::vector<Value> items;
    for (int i = 0; i < pictureRowCount; ++i) {
        const std::string url = origin + picturePath(p, 100 + i);
        const std::string name = "Listing " + std::to_string(i);
        items.push_back(object({{"id", Value(i)}, {"title", Value(name)}, {"Title", Value(name)},
                                {"sub_title", Value("Harbour")}, {"phone", Value("555 0100")},
                                {"prefix", Value(std::string(p.name) + "_")}, {"thumb_id", Value(100 + i)},
                                {"type", Value(std::string(p.suffix))}, {"thumb_url", Value(url)},
                                {"big_url", Value(url)}}));
    }
    return makeList(std::move(items));
}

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
            markedGap_ = std::max(markedGap_, now - std::max(last_, mark_));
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
    // From now on sinceMarkMs() tells the longest gap from here.
    void mark() {
        mark_ = clock_.nsecsElapsed();
        markedGap_ = 0;
    }
    double sinceMarkMs() const { return std::max(markedGap_, clock_.nsecsElapsed() - std::max(last_, mark_)) / 1e6; }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 maxGap_ = 0;
    qint64 mark_ = 0;
    qint64 markedGap_ = 0;
};

// What the app asked of the network for pictures (Picture's loads and the QML engine's, the
// row photos among them), counted over every thread.
struct PictureRequests {
    std::atomic<int> made{0}, finished{0}, longAddresses{0};
    std::atomic<qsizetype> longestAddress{0};
    static constexpr qsizetype longAddress = 64 * 1024;
};
PictureRequests pictureRequests;

class CountingNetworkAccessManager : public test::RoutingNetworkAccessManager {
public:
    using RoutingNetworkAccessManager::RoutingNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        const qsizetype length = request.url().toEncoded().size();
        ++pictureRequests.made;
        if (length > PictureRequests::longAddress) ++pictureRequests.longAddresses;
        qsizetype longest = pictureRequests.longestAddress.load();
        while (length > longest && !pictureRequests.longestAddress.compare_exchange_weak(longest, length)) {
        }
        QNetworkReply* reply = RoutingNetworkAccessManager::createRequest(op, request, data);
        QObject::connect(reply, &QNetworkReply::finished, [] { ++pictureRequests.finished; });
        return reply;
    }
};

class CountingNetworkAccessManagerFactory : public QQmlNetworkAccessManagerFactory {
public:
    explicit CountingNetworkAccessManagerFactory(QUrl origin) : origin_(std::move(origin)) {}
    QNetworkAccessManager* create(QObject* parent) override { return new CountingNetworkAccessManager(origin_, parent); }

private:
    const QUrl origin_;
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
    std::unique_ptr<CountingNetworkAccessManager> pictures;
    std::unique_ptr<CountingNetworkAccessManagerFactory> images;
    std::unique_ptr<cindervalelocal> app;
    Heartbeat heartbeat;
    int frames = 0;  // frames the window has shown

    // `gateway`: the path in front of "/gateway.php" that answers this case.
    ChildApp(const QUrl& site, const std::string& gateway) : origin(site) {
        Transport::setDefault(std::make_shared<RewritingTransport>(std::make_shared<QtTransport>(),
                                                                   site.toString().toStdString() + gateway));
        pictures = std::make_unique<CountingNetworkAccessManager>(site);
        ui::Picture::setDefaultNetworkAccessManager(pictures.get());
        images = std::make_unique<CountingNetworkAccessManagerFactory>(site);
        app = std::make_unique<cindervalelocal>();
        app->stage()->engine()->setNetworkAccessManagerFactory(images.get());
        app->start();
        QObject::connect(app->window(), &QQuickWindow::frameSwapped, [this] { ++frames; });
        waitFor([&] { return app->window()->isExposed(); }, 5000);
        settle();
    }
    // Turns the event loop until the window has shown a frame after this call.
    bool nextFrame(int ms = 20000) {
        const int seen = frames;
        return waitFor([&] { return frames > seen; }, ms);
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

// --- The new cases -------------------------------------------------------------------------

constexpr int imageLoading = 2, imageError = 3;  // Image.Loading, Image.Error

// The rows inside the list's area with their icon pictures all done (loaded or failed).
bool visibleIconsSettled(QQuickItem* list, Outcome& out) {
    if (!list) return false;
    const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    int seen = 0, ready = 0, failed = 0, largest = 0;
    for (int i = 0; i < 100; ++i) {
        QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
        if (!row || !row->isVisible() ||
            !row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).intersects(area))
            continue;
        QQuickItem* picture = findItem(row, "rowIconPicture");
        const int status = picture ? picture->property("status").toInt() : -1;
        if (status == imageLoading || status < 0) return false;
        ready += status == imageReady;
        failed += status == imageError;
        if (status == imageReady)
            largest = std::max({largest, int(picture->property("implicitWidth").toReal()),
                                int(picture->property("implicitHeight").toReal())});
        ++seen;
    }
    out.figures["icons_ready"] = ready;
    out.figures["icons_failed"] = failed;
    out.figures["icon_px"] = largest;
    return seen > 0;
}

// A hostile picture as the photos of the listing results' rows (to the last of them), or as
// the camera list's thumbnails: every row shown ends its load, loaded or failed.
Outcome pictureRowsCase(ChildApp& c, bool cameras) {
    Outcome out;
    QQuickItem* list = nullptr;
    if (cameras) {
        c.nav().pushView("resortcams");
        list = c.item("resortList");
    } else {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        c.nav().pushView("listingResults", Value(sub));
        list = c.item("list");
    }
    out.ok = waitFor([&] { return visibleIconsSettled(list, out); });
    if (out.ok && list && !cameras) {
        list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
        out.ok = waitFor([&] { return visibleIconsSettled(list, out); });
    }
    out.figures["picture_requests"] = pictureRequests.made.load();
    return out;
}

// A hostile picture as a listing's picture or a camera's: its HTTP status reported, the busy
// indicator gone, and what it shows (if anything) within the picture's bound.
Outcome pictureDetailCase(ChildApp& c, const HostilePicture& p, bool panZoom) {
    Outcome out;
    ui::Picture* picture = nullptr;
    ui::BusyIndicator* busy = nullptr;
    if (panZoom) {
        auto cam = std::make_shared<Web_Cams>();
        cam->id(1);
        cam->big_url(c.origin.toString().toStdString() + picturePath(p));
        c.nav().pushView("livecams", Value(cam));
        if (auto* screen = qobject_cast<livecams*>(c.nav().activeView())) picture = &screen->camUrl, busy = &screen->bi;
    } else {
        auto listing = std::make_shared<LesitingReturn>();
        listing->prefix(std::string(p.name) + "_");
        listing->thumb_id(7);
        listing->type(std::string(p.suffix));
        c.nav().pushView("listingDisplay", Value(listing));
        if (auto* screen = qobject_cast<listingDisplay*>(c.nav().activeView()))
            picture = &screen->imgBox, busy = &screen->bi;
    }
    if (!picture) return out;
    const bool loaded = waitFor([&] { return picture->status() != 0; });
    c.nextFrame();
    waitFor([] { return false; }, 100);
    const QSize max = panZoom ? ui::Picture::zoomMaximumSize() : ui::Picture::screenMaximumSize();
    const QImage image = picture->image();
    out.ok = loaded && !busy->isVisible() && image.width() <= max.width() && image.height() <= max.height();
    out.figures["http_status"] = picture->status();
    out.figures["image_px"] = std::max(image.width(), image.height());
    return out;
}

// A reply the call must refuse: after it, the screen keeps its busy indicator and an empty
// list. Then home, as the home button does, and the resident size a while after.
Outcome refusedReplyThenHome(ChildApp& c, bool categories) {
    Outcome out;
    PendingCallPtr call;
    ui::ListControl* list = nullptr;
    std::function<bool()> busyShown;
    if (categories) {
        c.nav().pushView("listingCategories");
        auto* screen = qobject_cast<listingCategories*>(c.nav().activeView());
        if (!screen) return out;
        call = screen->getAllListingCategoryResult.token();
        list = &screen->list;
        busyShown = [screen] { return screen->elements.contains(&screen->bi) && screen->bi.isVisible(); };
    } else {
        auto sub = std::make_shared<ListingCategory>();
        sub->id(21);
        c.nav().pushView("listingResults", Value(sub));
        auto* screen = qobject_cast<listingResults*>(c.nav().activeView());
        if (!screen) return out;
        call = screen->getListingByIDResult.token();
        list = &screen->list;
        busyShown = [screen] { return screen->elements.contains(&screen->bi) && screen->bi.isVisible(); };
    }
    QElapsedTimer clock;
    clock.start();
    if (!call || !waitFor([&] { return call->answered(); }, 60000)) return out;
    out.figures["answer_ms"] = clock.nsecsElapsed() / 1e6;
    waitFor([] { return false; }, 100);
    c.nextFrame();
    out.ok = call->fault() && busyShown() && list->count() == 0;
    out.figures["rows"] = list->count();
    out.figures["peak_at_answer_MB"] = statusMB("VmHWM:");
    // Home: a new home screen on top, as the user gets it.
    call.reset();
    c.app->homeButton()->click();
    const bool home = c.nav().activeViewName() == QStringLiteral("cindervalelocalHomeView") && c.nextFrame();
    waitFor([] { return false; }, 3000);
    out.figures["rss_after_home_MB"] = statusMB("VmRSS:");
    out.ok = out.ok && home;
    return out;
}

// A listing's detail screen with a huge text: it shows within the time-out.
Outcome detailText(ChildApp& c, const std::string& field, std::string text) {
    Outcome out;
    auto listing = std::make_shared<LesitingReturn>();
    listing->prefix("none_");  // a picture the site does not have: no decoding in the way
    listing->title("Lakeside Cabins");
    listing->phone("555 0100");
    if (field == "title") listing->title(std::move(text));
    else listing->long_description1(std::move(text));
    QElapsedTimer clock;
    clock.start();
    c.nav().pushView("listingDisplay", Value(listing));
    out.figures["push_ms"] = clock.nsecsElapsed() / 1e6;
    const bool shown = c.nextFrame();
    out.figures["shown_ms"] = clock.nsecsElapsed() / 1e6;
    waitFor([] { return false; }, 100);  // a few frames with it
    QQuickItem* item = c.item(field == "title" ? "heading" : "diccription");
    const qsizetype drawn = item ? item->property("text").toString().size() : -1;
    out.figures["drawn_chars"] = double(drawn);
    out.figures["text_height_px"] = item ? item->height() : -1;
    out.ok = shown && drawn > 0 && item->isVisible();
    return out;
}

// A listing result whose photo address has a huge prefix or type (handed to the list directly,
// since it is as large as the reply cap): the rows show, and no picture is asked for it.
Outcome hugeAddress(ChildApp& c, bool prefix) {
    Outcome out;
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    c.nav().pushView("listingResults", Value(sub));
    auto* screen = qobject_cast<listingResults*>(c.nav().activeView());
    if (!screen) return out;
    PendingCallPtr call = screen->getListingByIDResult.token();
    if (!call) return out;
    std::vector<Value> rows;
    for (int i = 0; i < 30; ++i) {
        auto listing = std::make_shared<LesitingReturn>();
        listing->id(i);
        listing->title("Listing " + std::to_string(i));
        listing->prefix("none_");  // the others' photos are missing: quick 404s
        listing->thumb_id(i);
        listing->type("jpg");
        if (i == 0) {
            if (prefix) listing->prefix(std::string(8 << 20, 'p'));
            else listing->type(std::string(8 << 20, 't'));
        }
        rows.push_back(Value(RecordPtr(listing)));
    }
    call->deliverResult(makeList(std::move(rows)));
    QQuickItem* list = c.item("list");
    // Within the case's time-out, so that a load that never ends is told by the figures.
    out.ok = waitFor([&] { return visibleIconsSettled(list, out); }, 10000);
    c.nextFrame(5000);
    waitFor([] { return false; }, 200);
    QQuickItem* row = findItem(list, "row0");
    QQuickItem* icon = row ? findItem(row, "rowIconPicture") : nullptr;
    const int status = icon ? icon->property("status").toInt() : -1;
    out.figures["row0_icon_status"] = status;
    out.figures["rows"] = screen->list.count();
    out.figures["long_address_requests"] = pictureRequests.longAddresses.load();
    out.figures["longest_address_KB"] = pictureRequests.longestAddress.load() / 1024.0;
    out.ok = out.ok && screen->list.count() == 30 && icon && status != imageReady && status != imageLoading &&
             pictureRequests.longAddresses.load() == 0;
    return out;
}

// 64 rows, each with a photo of its own at "<prefix>photo_<i>.<type>": the huge PNG
// ("many_", "png") or the largest baseline JPEG that is decoded ("manyjpeg_", "jpg").
constexpr int manyPhotoRows = 64, photosFirst = 10;
Value manyPhotoRowsReply(const std::string& prefix, const std::string& type) {
    std::vector<Value> items;
    for (int i = 0; i < manyPhotoRows; ++i) {
        const std::string name = "Listing " + std::to_string(i);
        items.push_back(object({{"id", Value(i)}, {"title", Value(name)}, {"phone", Value("555 0100")},
                                {"prefix", Value(prefix)}, {"thumb_id", Value(i)}, {"type", Value(type)}}));
    }
    return makeList(std::move(items));
}

// The listing results with a huge photo in each row: once many photos are in (their decodes
// running), a listing's detail screen is pushed at once; push_block_ms is the longest the UI
// thread stood still from the push until a while after its first frame.
Outcome pushWhilePhotosDecode(ChildApp& c) {
    Outcome out;
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    c.nav().pushView("listingResults", Value(sub));
    auto* screen = qobject_cast<listingResults*>(c.nav().activeView());
    if (!screen) return out;
    // The first rows' photos, then (scrolled to the end) the last rows' ones: more decodes at
    // once than a pool has threads (those begun run to their end when their rows go).
    QQuickItem* list = c.item("list");
    if (!list || !waitFor([&] { return screen->list.count() > 0 && pictureRequests.finished.load() >= photosFirst; }))
        return out;
    const int firstIn = pictureRequests.finished.load();
    list->setProperty("contentY", list->property("contentHeight").toReal() - list->height());
    if (!waitFor([&] { return pictureRequests.finished.load() >= firstIn + photosFirst; })) return out;
    const RecordPtr first = screen->list.recordAt(0);
    out.figures["photos_in_at_push"] = pictureRequests.finished.load();
    c.heartbeat.mark();
    QElapsedTimer clock;
    clock.start();
    c.nav().pushView("listingDisplay", Value(first));
    const bool shown = c.nextFrame();
    out.figures["push_to_frame_ms"] = clock.nsecsElapsed() / 1e6;
    waitFor([] { return false; }, 300);
    out.figures["push_block_ms"] = c.heartbeat.sinceMarkMs();
    out.ok = shown && qobject_cast<listingDisplay*>(c.nav().activeView());
    return out;
}

// --- Decoding work and quitting --------------------------------------------------------------

// One decode of the picture by the policy (as a listing's picture, at the screen's bound), on a
// thread of its own (which makes the picture first) while the UI thread turns: decode_ms.
Outcome oneDecode(const HostilePicture& p) {
    Outcome out;
    std::atomic<bool> done{false};
    QImage image;
    double ms = 0;
    std::thread decoding([&] {
        const QByteArray bytes = p.make();
        QElapsedTimer clock;
        clock.start();
        image = ui::Picture::decode(bytes, ui::Picture::screenMaximumSize());
        ms = clock.nsecsElapsed() / 1e6;
        done = true;
    });
    if (!waitFor([&] { return done.load(); }, 600000)) std::_Exit(3);  // the time-out kills it first
    decoding.join();
    const QSize max = ui::Picture::screenMaximumSize();
    out.figures["decode_ms"] = ms;
    out.figures["image_px"] = std::max(image.width(), image.height());
    out.ok = image.width() <= max.width() && image.height() <= max.height();
    return out;
}

// The listing results with the picture in every row: once the first photo's bytes are in (its
// decode under way, or refused), the app is destroyed as a quit destroys it; quit_ms is how long
// the UI thread waited for that.
Outcome quitWhilePhotosDecode(ChildApp& c) {
    Outcome out;
    auto sub = std::make_shared<ListingCategory>();
    sub->id(21);
    c.nav().pushView("listingResults", Value(sub));
    if (!waitFor([&] { return pictureRequests.finished.load() >= 1; })) return out;
    waitFor([] { return false; }, 200);  // the decodes begun
    auto* provider = static_cast<ui::RowPhotoProvider*>(
        c.app->stage()->engine()->imageProvider(QString::fromLatin1(ui::RowPhotoProvider::id)));
    out.figures["decodes_at_quit"] = provider ? provider->decoders()->activeThreadCount() : -1;
    out.figures["photos_in_at_quit"] = pictureRequests.finished.load();
    QElapsedTimer clock;
    clock.start();
    c.app.reset();
    const double quit = clock.nsecsElapsed() / 1e6;
    out.figures["quit_ms"] = quit;
    out.ok = quit < 1000;
    return out;
}

// --- Addresses that are not http or https ---------------------------------------------------

// Local files the scheme cases name, made by the parent: three huge progressive JPEGs, a
// stand-in for a private file and a page whose script sets its title.
std::string localDir() { return qEnvironmentVariable("CVL_BENCH_LOCAL_DIR").toStdString(); }
std::vector<std::string> localFiles() {
    const std::string d = localDir();
    return {d + "/photo_1.jpg", d + "/photo_2.jpg", d + "/photo_3.jpg", d + "/private.txt", d + "/page.html"};
}
constexpr const char* pageScriptTitle = "its script ran";

// Opens and reads of these files by this process, counted by inotify.
class FileWatch {
public:
    explicit FileWatch(const std::vector<std::string>& paths) : fd_(inotify_init1(IN_NONBLOCK)) {
        for (const std::string& p : paths) inotify_add_watch(fd_, p.c_str(), IN_OPEN | IN_ACCESS);
    }
    ~FileWatch() { close(fd_); }
    int opened() {
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                opened_ += (reinterpret_cast<inotify_event*>(at)->mask & IN_OPEN) != 0;
        return opened_;
    }

private:
    const int fd_;
    int opened_ = 0;
};

std::string percentEncoded(const std::string& address) {
    return QUrl::toPercentEncoding(QString::fromStdString(address)).toStdString();
}

// The camera rows of one scheme case, their thumbnails these addresses in turn.
Value cameraRows(const std::vector<std::string>& thumbs) {
    std::vector<Value> items;
    for (int i = 0; i < pictureRowCount; ++i)
        items.push_back(object({{"id", Value(i)}, {"Title", Value("Camera " + std::to_string(i))},
                                {"sub_title", Value("Harbour")}, {"thumb_url", Value(thumbs[std::size_t(i) % thumbs.size()])},
                                {"big_url", Value(thumbs[std::size_t(i) % thumbs.size()])}}));
    return makeList(std::move(items));
}

std::string dataJpeg(int side) {
    return "data:image/jpeg;base64," + test::hugeJpeg(side, side, true).toBase64().toStdString();
}

// Each scheme case's gateway path and its camera rows.
std::vector<std::pair<std::string, Value>> schemeGateways() {
    const std::string d = localDir();
    std::vector<std::string> data;
    for (int i = 0; i < pictureRowCount; ++i) data.push_back(dataJpeg(8000 + i));
    const std::string sponsor = "qrc:/src/assets/icon_sponsor.png";
    return {
        {"/scheme_data", cameraRows(data)},
        {"/scheme_file", cameraRows({"file://" + d + "/photo_1.jpg", "file://" + d + "/photo_2.jpg",
                                     "file://" + d + "/photo_3.jpg", "file:///etc/passwd", "FILE://" + d + "/private.txt",
                                     "File://" + d + "/photo_1.jpg"})},
        {"/scheme_provider",
         cameraRows({"image://rowphoto/" + percentEncoded("file://" + d + "/photo_1.jpg"),
                     "image://rowphoto/" + percentEncoded("file:///etc/passwd"),
                     "image://rowphoto/" + percentEncoded("file://" + d + "/private.txt"),
                     "image://rowphoto/" + percentEncoded(dataJpeg(8000)), sponsor,
                     "image://rowphoto/" + percentEncoded(sponsor), "IMAGE://rowphoto/" + percentEncoded("file://" + d + "/photo_2.jpg")})},
    };
}

// The camera list with its rows' thumbnails at addresses that are not http or https, shown
// from its first row to its last: after the loads begun have had their time, no row icon is
// ready and no local file was opened.
Outcome nothingLoadsInCameraRows(ChildApp& c) {
    Outcome out;
    FileWatch watch(localFiles());
    c.nav().pushView("resortcams");
    QQuickItem* list = c.item("resortList");
    if (!list) return out;
    std::map<int, int> statuses;  // by row, the last seen
    const auto shown = [&] {
        const QRectF area = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        bool loading = false, any = false;
        for (int i = 0; i < 100; ++i) {
            QQuickItem* row = findItem(list, QStringLiteral("row%1").arg(i));
            if (!row || !row->isVisible() || !row->mapRectToScene(QRectF(0, 0, row->width(), row->height())).intersects(area))
                continue;
            QQuickItem* picture = findItem(row, "rowIconPicture");
            statuses[i] = picture ? picture->property("status").toInt() : 0;
            loading |= statuses[i] == imageLoading;
            any = true;
        }
        return any && !loading;
    };
    bool settled = true;
    for (qreal y = 0;; y += list->height()) {
        list->setProperty("contentY", std::min(y, list->property("contentHeight").toReal() - list->height()));
        settled &= waitFor(shown, 10000);
        waitFor([] { return false; }, 500);  // loads that start late
        shown();
        if (y + list->height() >= list->property("contentHeight").toReal()) break;
    }
    int ready = 0, failed = 0, loading = 0;
    for (const auto& [row, status] : statuses) {
        ready += status == imageReady;
        failed += status == imageError;
        loading += status == imageLoading;
    }
    out.figures["rows"] = double(statuses.size());
    out.figures["icons_ready"] = ready;
    out.figures["icons_failed"] = failed;
    out.figures["icons_loading"] = loading;
    out.figures["files_opened"] = watch.opened();
    out.figures["picture_requests"] = pictureRequests.made.load();
    out.ok = settled && statuses.size() == std::size_t(pictureRowCount) && ready == 0 && loading == 0 &&
             out.figures["files_opened"] == 0;
    return out;
}

// A listing whose website is a local page: its website button shows no page; the page is not
// opened and its script never runs.
Outcome fileWebsite(ChildApp& c) {
    Outcome out;
    FileWatch watch(localFiles());
    auto listing = std::make_shared<LesitingReturn>();
    listing->prefix("none_");
    listing->title("Lakeside Cabins");
    listing->url("file://" + localDir() + "/page.html");
    c.nav().pushView("listingDisplay", Value(listing));
    auto* screen = qobject_cast<listingDisplay*>(c.nav().activeView());
    if (!screen) return out;
    screen->website_clickHandler();
    auto* page = qobject_cast<viewWebsite*>(c.nav().activeView());
    c.nextFrame();
    waitFor([] { return false; }, 3000);  // a page loads in well under that
    const ui::StageWebView* view = page ? page->myWebView() : nullptr;
    const QQuickItem* item = view ? view->item() : nullptr;
    const QObject* web = item ? item->findChild<QObject*>(QStringLiteral("webView")) : nullptr;
    const QString title = web ? web->property("title").toString() : QString();
    out.figures["script_ran"] = title == QLatin1String(pageScriptTitle);
    out.figures["files_opened"] = watch.opened();
    out.ok = page && out.figures["script_ran"] == 0 && out.figures["files_opened"] == 0;
    return out;
}

// --- The case table --------------------------------------------------------------------------

struct Case {
    std::string name;
    std::string gateway;  // the path in front of "/gateway.php" that answers this case
    std::function<Outcome(ChildApp&)> run;
    int timeoutS = 90;  // from the case's start; then the child is killed
    int repetitions = 5;
};

// 8 MiB of ordinary lines.
std::string ordinaryLines(std::size_t bytes) {
    const std::string line = "The ferry leaves the north dock at nine and returns along the shore by noon.\n";
    std::string text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    text.resize(bytes);
    return text;
}

std::string words(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 16);
    while (text.size() < bytes) text += "Lakeside ";
    text.resize(bytes);
    return text;
}

const std::vector<Case>& cases() {
    static const std::vector<Case> table = [] {
        std::vector<Case> t = {
            {"icons_listings", "/photos", [](ChildApp& c) { return iconList(c, false); }},
            {"icons_business", "/photos", [](ChildApp& c) { return iconList(c, true); }},
            {"detail_picture", "/photos", [](ChildApp& c) { return detailPicture(c, false); }},
            {"panzoom_picture", "/photos", [](ChildApp& c) { return detailPicture(c, true); }},
            {"label_50MB_reply", "/label50", [](ChildApp& c) { return hugeLabel(c, 50'000'000, false); }},
            {"label_50MB_direct", "/stall", [](ChildApp& c) { return hugeLabel(c, 50'000'000, true); }},
            {"label_7MB_reply", "/label7", [](ChildApp& c) { return hugeLabel(c, 7'000'000, false); }},
            {"reply_50MB", "/reply50", [](ChildApp& c) { return bigReply(c, rowsOf50MB); }},
            {"reply_under_cap", "/reply8", [](ChildApp& c) { return bigReply(c, rowsUnderCap); }},
            {"reply_empty_objects", "/emptyobjects", [](ChildApp& c) { return refusedReplyThenHome(c, false); }, 60},
            {"reply_references", "/references", [](ChildApp& c) { return refusedReplyThenHome(c, true); }, 60},
            {"detail_word_256KB", "/none",
             [](ChildApp& c) { return detailText(c, "long_description1", std::string(256 << 10, 'w')); }, 20},
            {"detail_word_1MB", "/none",
             [](ChildApp& c) { return detailText(c, "long_description1", std::string(1 << 20, 'w')); }, 20},
            {"detail_lines_8MB", "/none",
             [](ChildApp& c) { return detailText(c, "long_description1", ordinaryLines(8 << 20)); }, 20},
            {"detail_title_8MB", "/none", [](ChildApp& c) { return detailText(c, "title", words(8 << 20)); }, 20},
            {"address_prefix_8MB", "/stall", [](ChildApp& c) { return hugeAddress(c, true); }, 20},
            {"address_type_8MB", "/stall", [](ChildApp& c) { return hugeAddress(c, false); }, 20},
            {"push_while_photos_decode", "/manyphotos", pushWhilePhotosDecode, 30},
            {"push_while_largest_decodes", "/manyjpegs", pushWhilePhotosDecode, 30},
        };
        for (const HostilePicture& p : hostilePictures()) {
            const std::string gateway = std::string("/picture_") + p.name;
            t.push_back({std::string(p.name) + "_rows", gateway, [](ChildApp& c) { return pictureRowsCase(c, false); }, 30});
            t.push_back({std::string(p.name) + "_camera_thumbs", gateway,
                         [](ChildApp& c) { return pictureRowsCase(c, true); }, 30});
            t.push_back({std::string(p.name) + "_detail", gateway,
                         [&p](ChildApp& c) { return pictureDetailCase(c, p, false); }, 30});
            t.push_back({std::string(p.name) + "_panzoom", gateway,
                         [&p](ChildApp& c) { return pictureDetailCase(c, p, true); }, 30});
            if (!p.timed) continue;
            t.push_back({std::string(p.name) + "_decode", "/none", [&p](ChildApp&) { return oneDecode(p); }, 130});
            t.push_back({std::string(p.name) + "_quit", gateway, quitWhilePhotosDecode, 130});
        }
        t.push_back({"scheme_data_jpeg_camera_thumbs", "/scheme_data", nothingLoadsInCameraRows, 30});
        t.push_back({"scheme_file_camera_thumbs", "/scheme_file", nothingLoadsInCameraRows, 30});
        t.push_back({"scheme_provider_and_qrc_camera_thumbs", "/scheme_provider", nothingLoadsInCameraRows, 30});
        t.push_back({"scheme_file_website", "/none", fileWebsite, 30});
        return t;
    }();
    return table;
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
    const auto& table = cases();
    const auto found = std::find_if(table.begin(), table.end(), [&](const Case& k) { return k.name == scenario; });
    if (found == table.end()) return 2;
    ChildApp c(site, found->gateway);

    const double base = statusMB("VmRSS:");
    std::printf("START base_MB=%.1f\n", base);
    std::fflush(stdout);
    QElapsedTimer clock;
    clock.start();
    c.heartbeat.start();
    Outcome out = found->run(c);
    const double block = c.heartbeat.stopMs();
    const double seconds = clock.nsecsElapsed() / 1e9;
    const double peak = statusMB("VmHWM:");
    if (scenario == "reply_under_cap") replyShares(out);

    std::printf("RESULT ok=%d peak_MB=%.1f base_MB=%.1f ui_block_ms=%.1f seconds=%.4f timed_out=0 killed_at_ceiling=0",
                out.ok ? 1 : 0, peak, base, block, seconds);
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

// A child whose resident size passes this is killed, and so is one while the machine has less
// than memoryReserveMB left: the machine is shared.
constexpr double memoryCeilingMB = 2560;
constexpr double memoryReserveMB = 1536;

double availableMB() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("MemAvailable:", 0) == 0) return std::stod(line.substr(13)) / 1024.0;
    return 1e9;
}

double childStatusMB(pid_t pid, const char* key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::stod(line.substr(std::strlen(key))) / 1024.0;
    return 0;
}

// Runs one case in a child and answers its figures. While it runs its memory is watched from
// here; past its time-out (from its START line) or the ceiling it is killed, and the figures
// say so, with the time it ran as its block.
std::map<std::string, double> runCase(const Case& k) {
    Child c = spawn(k.name);
    const int fd = c.out ? fileno(c.out) : -1;
    std::string pending, result;
    QElapsedTimer clock;
    clock.start();
    qint64 startedAt = -1;
    double base = 0, peak = 0;
    bool timedOut = false, overCeiling = false, ended = false;
    while (fd >= 0 && result.empty()) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) {
                ended = true;
                break;
            }
            pending.append(buffer, std::size_t(n));
            for (std::size_t eol; (eol = pending.find('\n')) != std::string::npos; pending.erase(0, eol + 1)) {
                const std::string line = pending.substr(0, eol);
                if (line.rfind("START ", 0) == 0) {
                    startedAt = clock.elapsed();
                    base = parse(line.substr(6))["base_MB"];
                }
                if (line.rfind("RESULT ", 0) == 0) result = line.substr(7);
            }
        }
        if (!result.empty()) break;
        peak = std::max(peak, childStatusMB(c.pid, "VmHWM:"));
        overCeiling = childStatusMB(c.pid, "VmRSS:") > memoryCeilingMB || availableMB() < memoryReserveMB;
        timedOut = clock.elapsed() - (startedAt < 0 ? 0 : startedAt) > (startedAt < 0 ? 60000 : k.timeoutS * 1000);
        if (overCeiling || timedOut) {
            kill(c.pid, SIGKILL);
            break;
        }
    }
    const double ranMs = startedAt < 0 ? 0 : double(clock.elapsed() - startedAt);
    auto figures = finish(c, result);
    if (result.empty()) {
        figures = {{"ok", 0},
                   {"peak_MB", peak},
                   {"base_MB", base},
                   {"ui_block_ms", ranMs},
                   {"seconds", ranMs / 1000},
                   {"timed_out", timedOut ? 1 : 0},
                   {"killed_at_ceiling", overCeiling ? 1 : 0}};
        if (ended) figures["crashed"] = 1;
    }
    return figures;
}

void BM_HostileContent(benchmark::State& state, const Case& k) {
    for (auto _ : state) {
        const auto figures = runCase(k);
        if (figures.empty()) {
            state.SkipWithError("the case gave no figures");
            continue;
        }
        // A case that did not end as it must keeps its figures (they tell what happened instead).
        if (figures.at("ok") != 1) {
            state.SetLabel("NOT_OK");
            std::fprintf(stderr, "NOT_OK %s:", k.name.c_str());
            for (const auto& [name, v] : figures) std::fprintf(stderr, " %s=%.2f", name.c_str(), v);
            std::fprintf(stderr, "\n");
        }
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
        // The app's warnings quote what the site sent (8 MiB addresses): the first of it is enough.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
            const QByteArray text = message.left(300).toLocal8Bit();
            std::fprintf(stderr, "%s%s\n", text.constData(), message.size() > 300 ? " [...]" : "");
        });
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QtWebView::initialize();
        int qtArgc = 1;
        QGuiApplication app(qtArgc, argv);
        return child(scenario, site);
    }

    // --benchmark_repetitions=N runs every case N times; without it each case has its own count.
    bool repetitionsGiven = false;
    for (int i = 1; i < argc; ++i) repetitionsGiven |= std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QCoreApplication app(argc, argv);

    // The local files of the scheme cases, for the children to name (and never to open).
    char localTemplate[] = "/tmp/cvl_hostile_bench_XXXXXX";
    const std::string local = mkdtemp(localTemplate) ? localTemplate : "/tmp";
    qputenv("CVL_BENCH_LOCAL_DIR", QByteArray::fromStdString(local));
    const auto writeFile = [](const std::string& path, const QByteArray& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    };
    for (int i = 1; i <= 3; ++i) writeFile(local + "/photo_" + std::to_string(i) + ".jpg", test::hugeJpeg(8000, 8000, true));
    writeFile(local + "/private.txt", "root:x:0:0:root:/root:/bin/bash\n");
    writeFile(local + "/page.html", QByteArray("<html><head><title>Local page</title></head><body><script>document.title = '") +
                                        pageScriptTitle + "';</script></body></html>");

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
            const QByteArray empty = emptyObjectsReply(emptyObjectCount);
            int references = 0;
            const QByteArray referring = referencesReply(&references);
            std::printf("replies: %d empty objects in %lld bytes, %d references to one category in %lld bytes\n",
                        emptyObjectCount, qlonglong(empty.size()), references, qlonglong(referring.size()));
            hostile->serve("/emptyobjects/gateway.php", {.contentType = "application/x-amf", .body = empty});
            hostile->serve("/references/gateway.php", {.contentType = "application/x-amf", .body = referring});
            hostile->serve("/manyphotos/gateway.php",
                           {.contentType = "application/x-amf", .body = reply(manyPhotoRowsReply("many_", "png"))});
            hostile->serve("/manyjpegs/gateway.php",
                           {.contentType = "application/x-amf", .body = reply(manyPhotoRowsReply("manyjpeg_", "jpg"))});
            const QByteArray largestJpeg = test::hugeJpeg(20000, 20000, false);
            for (int i = 0; i < manyPhotoRows; ++i) {
                hostile->serve(QString::fromStdString(imageFolder + "many_photo_" + std::to_string(i) + ".png"),
                               {.contentType = "image/png", .body = png});
                hostile->serve(QString::fromStdString(imageFolder + "manyjpeg_photo_" + std::to_string(i) + ".jpg"),
                               {.contentType = "image/jpeg", .body = largestJpeg});
            }
            siteUrl = hostile->baseUrl();
            for (const auto& [path, rows] : schemeGateways())
                hostile->serve(QString::fromStdString(path + "/gateway.php"),
                               {.contentType = "application/x-amf", .body = reply(rows)});
            for (const HostilePicture& p : hostilePictures()) {
                const QByteArray picture = p.make();
                std::printf("picture %s: %lld bytes\n", p.name, qlonglong(picture.size()));
                hostile->serve(QString::fromStdString(picturePath(p)), {.contentType = p.contentType, .body = picture});
                for (int i = 0; i < pictureRowCount; ++i)
                    hostile->serve(QString::fromStdString(picturePath(p, 100 + i)),
                                   {.contentType = p.contentType, .body = picture});
                hostile->serve(QStringLiteral("/picture_%1/gateway.php").arg(QString::fromLatin1(p.name)),
                               {.contentType = "application/x-amf",
                                .body = reply(pictureRows(p, siteUrl.toString().toStdString()))});
            }
        },
        Qt::BlockingQueuedConnection);

    for (const Case& k : cases()) {
        auto* b = benchmark::RegisterBenchmark(k.name.c_str(), [&k](benchmark::State& st) { BM_HostileContent(st, k); });
        addStatistics(b->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond));
        if (!repetitionsGiven) b->Repetitions(k.repetitions);
    }
    auto* siege = benchmark::RegisterBenchmark("devsite_300_idle_at_256_files_then_20000_calls", BM_DevSiteUnderSiege);
    addStatistics(siege->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond));
    if (!repetitionsGiven) siege->Repetitions(3);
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
    for (const std::string& f : localFiles()) std::remove(f.c_str());
    rmdir(local.c_str());
    return 0;
}
