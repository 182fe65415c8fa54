#include "platform/ui/PictureDecoding.h"

#include <jpeglib.h>
#include <zlib.h>

#include <csetjmp>

#include <QDeadlineTimer>
#include <QIODevice>
#include <QImageReader>
#include <QMutexLocker>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace cvl::ui {

bool DecodeBudget::reserve(qint64 bytes, const std::atomic<bool>* cancelled) {
    if (bytes < 0 || bytes > total_) return false;
    QMutexLocker lock(&mutex_);
    const quint64 ticket = nextTicket_++;
    queue_.push_back(ticket);
    while (queue_.front() != ticket || held_ + bytes > total_) {
        if (cancelled && cancelled->load()) {
            queue_.erase(std::find(queue_.begin(), queue_.end(), ticket));
            changed_.wakeAll();  // the next one may be first now
            return false;
        }
        // Woken by a release or a turn; a cancellation is seen within 10 ms.
        changed_.wait(&mutex_, QDeadlineTimer(10));
    }
    queue_.pop_front();
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    changed_.wakeAll();  // the next in line may fit too
    return true;
}

void DecodeBudget::release(qint64 bytes) {
    QMutexLocker lock(&mutex_);
    held_ -= bytes;
    changed_.wakeAll();
}

qint64 DecodeBudget::held() const {
    QMutexLocker lock(&mutex_);
    return held_;
}

qint64 DecodeBudget::peak() const {
    QMutexLocker lock(&mutex_);
    return peak_;
}

namespace pictureDecoding {

namespace {

qint64 area(QSize s) { return qint64(s.width()) * qint64(s.height()); }

quint32 bigEndian(const QByteArray& b, qsizetype at, int n) {
    quint32 v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | uchar(b[at + i]);
    return v;
}

quint32 littleEndian(const QByteArray& b, qsizetype at, int n) {
    quint32 v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | uchar(b[at + i]);
    return v;
}

// The largest side any reader is asked to decode.
constexpr qint64 maximumSide = 65535;
// What a reader holds whatever the size: its tables, zlib's window, the device's buffers.
constexpr qint64 readerBytes = 1024 * 1024;

// A reader that decodes the full size, then scales: what it holds besides its rows, per pixel
// of the full size, and per pixel of the scaled image.
Header fullSizeRead(const char* format, QSize size, const QByteArray& bytes, qint64 rowBytes, double fullPerPixel) {
    Header h;
    h.format = format;
    h.size = size;
    h.bytes = bytes;
    h.reads = Header::Reads::FullSize;
    h.fixedBytes = readerBytes + rowBytes;
    h.fullPerPixel = fullPerPixel;
    h.scaledPerPixel = 4;
    return h;
}

// --- JPEG ---------------------------------------------------------------------------------
// The walk reads markers as libjpeg does: after SOI, any byte but 0xFF is skipped, fill bytes
// (FF FF) are swallowed, FF 00 is a stuffed data byte, RSTn and TEM stand alone, and every other
// marker but EOI has a length. The reader gets SOI, the tables, the frame, the scans with their
// data and EOI: no application segment or comment but a short JFIF and Adobe header (which set
// the colour space).
//
// Measured (Qt 6.4, libjpeg-turbo 2.1): libjpeg keeps the coefficients of the whole image (2
// bytes each, in blocks of 8 x 8 rounded up to whole sampling units) when the file is
// progressive or its first scan does not hold every component; otherwise it decodes a band of
// rows at a time. Qt reads at 1/1, 1/2, 1/4 or 1/8 of the size (the largest that is not smaller
// than the size asked for), then scales to the size asked.

struct JpegComponent {
    int id;
    int h, v;
};

// Bits of each coefficient a progressive scan has sent: -1 none yet.
using CoefficientBits = std::array<int, 64>;

std::optional<Header> jpegHeader(const QByteArray& b) {
    const qsizetype n = b.size();
    if (n < 4 || uchar(b[0]) != 0xff || uchar(b[1]) != 0xd8) return std::nullopt;
    QByteArray out;
    out.reserve(n);
    out.append("\xff\xd8", 2);

    std::vector<JpegComponent> components;
    bool sawFrame = false, progressive = false, keptJfif = false, keptAdobe = false;
    int scans = 0, firstScanComponents = 0;
    std::vector<CoefficientBits> bits;  // progressive: per component
    std::vector<bool> scanned;          // sequential: per component
    qint64 width = 0, height = 0;

    qsizetype at = 2;
    qsizetype dataFrom = -1;  // where the data of the scan under way began
    for (;;) {
        // The next marker.
        const void* ff = at < n ? std::memchr(b.constData() + at, 0xff, size_t(n - at)) : nullptr;
        if (!ff) break;
        qsizetype m = static_cast<const char*>(ff) - b.constData();
        qsizetype c = m + 1;
        while (c < n && uchar(b[c]) == 0xff) ++c;
        if (c >= n) break;
        const uchar marker = uchar(b[c]);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at = c + 1;  // a data byte, TEM or a restart: part of the scan's data, or nothing
            continue;
        }
        if (dataFrom >= 0) {  // the scan's data ends at this marker
            out.append(b.constData() + dataFrom, m - dataFrom);
            dataFrom = -1;
        }
        if (marker == 0xd9) {  // EOI
            out.append("\xff\xd9", 2);
            break;
        }
        if (marker == 0xd8) return std::nullopt;  // a second SOI: libjpeg stops with an error
        if (c + 3 > n) break;
        const qsizetype length = bigEndian(b, c + 1, 2);
        if (length < 2) return std::nullopt;
        if (c + 1 + length > n) break;  // cut short
        const qsizetype body = c + 3, end = c + 1 + length;
        const auto keep = [&] {
            out.append("\xff", 1);
            out.append(b.constData() + c, end - c);
        };
        at = end;

        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2 || marker == 0xc9 || marker == 0xca) {
            if (sawFrame || length < 8) return std::nullopt;
            sawFrame = true;
            progressive = marker == 0xc2 || marker == 0xca;
            if (uchar(b[body]) != 8) return std::nullopt;  // the reader reads 8-bit samples only
            height = bigEndian(b, body + 1, 2);
            width = bigEndian(b, body + 3, 2);
            const int count = uchar(b[body + 5]);
            if (width == 0 || height == 0 || count < 1 || count > 10 || length != 8 + 3 * count) return std::nullopt;
            for (int i = 0; i < count; ++i) {
                const uchar sampling = uchar(b[body + 6 + 3 * i + 1]);
                const JpegComponent component{uchar(b[body + 6 + 3 * i]), sampling >> 4, sampling & 0x0f};
                if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4) return std::nullopt;
                components.push_back(component);
            }
            bits.assign(components.size(), CoefficientBits{});
            for (CoefficientBits& sent : bits) sent.fill(-1);
            scanned.assign(components.size(), false);
            keep();
            continue;
        }
        if (marker >= 0xc3 && marker <= 0xcf && marker != 0xc4 && marker != 0xcc)
            return std::nullopt;  // lossless, hierarchical and the reserved frames: not read
        if (marker == 0xc4 || marker == 0xcc || marker == 0xdb || marker == 0xdd) {  // DHT, DAC, DQT, DRI
            keep();
            continue;
        }
        if (marker == 0xda) {  // SOS
            if (!sawFrame || length < 6) return std::nullopt;
            const int count = uchar(b[body]);
            if (count < 1 || count > 4 || length != 6 + 2 * count) return std::nullopt;
            const int ss = uchar(b[body + 1 + 2 * count]), se = uchar(b[body + 2 + 2 * count]);
            const int ah = uchar(b[body + 3 + 2 * count]) >> 4, al = uchar(b[body + 3 + 2 * count]) & 0x0f;
            std::vector<std::size_t> in;
            for (int i = 0; i < count; ++i) {
                const int id = uchar(b[body + 1 + 2 * i]);
                const auto found = std::find_if(components.begin(), components.end(),
                                                [id](const JpegComponent& c) { return c.id == id; });
                if (found == components.end()) return std::nullopt;
                const std::size_t index = std::size_t(found - components.begin());
                if (std::find(in.begin(), in.end(), index) != in.end()) return std::nullopt;
                in.push_back(index);
            }
            // A scan that adds nothing to what earlier scans sent is work the frame cannot need:
            // a sequential file sends each component once, a progressive one each bit of each
            // coefficient once.
            bool adds = false;
            if (progressive) {
                const bool dc = ss == 0;
                if ((dc && se != 0) || (!dc && (se < ss || se > 63 || count != 1))) return std::nullopt;
                if (al > 13 || (ah != 0 && al != ah - 1)) return std::nullopt;
                for (std::size_t index : in) {
                    for (int k = ss; k <= se; ++k) {
                        int& sent = bits[index][std::size_t(k)];
                        if (sent < 0 || al < sent) adds = true;
                        sent = sent < 0 ? al : std::min(sent, al);
                    }
                }
            } else {
                for (std::size_t index : in) {
                    if (!scanned[index]) adds = true;
                    scanned[index] = true;
                }
            }
            if (!adds) return std::nullopt;
            if (scans++ == 0) firstScanComponents = count;
            keep();
            dataFrom = end;
            continue;
        }
        if (marker == 0xe0 && !keptJfif && length <= 16) {  // JFIF, no thumbnail
            keptJfif = true;
            keep();
            continue;
        }
        if (marker == 0xee && !keptAdobe && length <= 16) {  // Adobe: the colour transform
            keptAdobe = true;
            keep();
            continue;
        }
        if ((marker >= 0xe0 && marker <= 0xef) || marker == 0xfe || marker == 0xdc) continue;  // APPn, COM, DNL
        return std::nullopt;  // a marker libjpeg does not know: it stops with an error
    }
    if (dataFrom >= 0) out.append(b.constData() + dataFrom, n - dataFrom);  // cut short in a scan
    if (!sawFrame || scans == 0) return std::nullopt;

    int hMax = 1, vMax = 1;
    for (const JpegComponent& c : components) {
        hMax = std::max(hMax, c.h);
        vMax = std::max(vMax, c.v);
    }
    // Blocks of 8 x 8 per component, as libjpeg sizes them, and those of one row of MCUs.
    qint64 coefficients = 0, bandCoefficients = 0;
    for (const JpegComponent& c : components) {
        const qint64 across = (width * c.h + 8 * hMax - 1) / (8 * hMax);
        const qint64 down = (height * c.v + 8 * vMax - 1) / (8 * vMax);
        const qint64 acrossUnits = (across + c.h - 1) / c.h * c.h, downUnits = (down + c.v - 1) / c.v * c.v;
        coefficients += acrossUnits * downUnits * 64 * 2;
        bandCoefficients += acrossUnits * c.v * 64 * 2;
    }
    const bool wholeImage = progressive || firstScanComponents < int(components.size());
    Header h;
    h.format = "jpeg";
    h.size = QSize(int(width), int(height));
    h.bytes = out;
    h.reads = Header::Reads::JpegDenominator;
    // libjpeg's tables, its rows of samples and colours (a band of 8 x vMax rows per component,
    // at the full width at worst), and either the band's coefficients or the whole image's.
    h.fixedBytes = readerBytes + 16 * vMax * width * qint64(components.size()) + 2 * bandCoefficients +
                   (wholeImage ? coefficients : 0);
    h.readPerPixel = 4;
    h.scaledPerPixel = 4;
    return h;
}

// --- PNG ----------------------------------------------------------------------------------
// The walk keeps the chunks that make the pixels (IHDR, PLTE, tRNS, IDAT, IEND) and drops every
// other: no text is inflated or kept, and no colour profile is read. It inflates the pixel data
// once, discarding it, and refuses a stream that goes on past what the rows take (libpng would
// inflate all of it), or that is broken.

struct PngLayout {
    int bitDepth;
    int colourType;
    bool interlaced;
    bool transparency;
};

int pngChannels(int colourType) {
    switch (colourType) {
    case 0: return 1;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

bool pngDepthAllowed(int colourType, int bitDepth) {
    switch (colourType) {
    case 0: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
    case 3: return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
    case 2:
    case 4:
    case 6: return bitDepth == 8 || bitDepth == 16;
    default: return false;
    }
}

// The bytes the rows take, filter bytes included, for each pass of an interlaced picture.
qint64 pngRowBytes(qint64 width, qint64 height, int bitsPerPixel, bool interlaced) {
    const auto rows = [&](qint64 columns, qint64 lines) {
        if (columns <= 0 || lines <= 0) return qint64(0);
        return lines * (1 + (columns * bitsPerPixel + 7) / 8);
    };
    if (!interlaced) return rows(width, height);
    struct Pass {
        int x0, y0, dx, dy;
    };
    constexpr Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    qint64 total = 0;
    for (const Pass& p : adam7) total += rows((width - p.x0 + p.dx - 1) / p.dx, (height - p.y0 + p.dy - 1) / p.dy);
    return total;
}

}  // namespace

bool dataFits(const Header& header, const std::atomic<bool>* cancelled) {
    // A PNG's pixel data, inflated and discarded: it must end within what the rows take and a
    // little slack (or be cut short), and not be broken.
    if (header.pixelData.empty()) return true;
    const auto& parts = header.pixelData;
    const QByteArray& b = header.bytes;
    const qint64 expected = header.rowBytes;
    constexpr qint64 slack = 64 * 1024;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return false;
    std::vector<Bytef> sink(256 * 1024);
    qint64 inflated = 0;
    int status = Z_OK;
    for (const auto& [from, length] : parts) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(b.constData() + from));
        z.avail_in = uInt(length);
        while (z.avail_in > 0 && status == Z_OK) {
            if (cancelled && cancelled->load()) {  // given up
                status = Z_STREAM_ERROR;
                break;
            }
            z.next_out = sink.data();
            z.avail_out = uInt(sink.size());
            status = inflate(&z, Z_NO_FLUSH);
            inflated += qint64(sink.size() - z.avail_out);
            if (inflated > expected + slack) status = Z_BUF_ERROR;
            if (status == Z_BUF_ERROR && inflated <= expected + slack) status = Z_OK;  // wants more input
        }
        if (status != Z_OK) break;
    }
    inflateEnd(&z);
    return (status == Z_OK || status == Z_STREAM_END) && inflated <= expected + slack;
}

namespace {

// Bytes held per pixel of the full size when Qt's PNG reader decodes the full size and then
// scales it, by layout: measured 4.3 for 1-bit grey and palette, 6.0 for the other grey and
// palette depths, 8.0 for interlaced 8-bit RGB with transparency, grey-alpha and RGBA (4.1
// without), 12.0 for 16-bit grey and 16.0 for the other 16-bit layouts (16-bit grey with
// transparency too); the scaled image then takes 4 bytes a pixel, or 8 from 16-bit.
double pngFullPerPixel(const PngLayout& p) {
    if (p.bitDepth == 16) return p.colourType == 0 && !p.transparency ? 12.5 : 16.5;
    if (p.bitDepth == 1) return 4.5;
    if (p.bitDepth == 8 && p.colourType != 0 && p.colourType != 3) return 8.5;  // interlaced
    return 6.5;
}

std::optional<Header> pngHeader(const QByteArray& b) {
    const qsizetype n = b.size();
    if (n < 33 || !b.startsWith("\x89PNG\r\n\x1a\n") || bigEndian(b, 8, 4) != 13 || b.mid(12, 4) != "IHDR")
        return std::nullopt;
    const qint64 width = bigEndian(b, 16, 4), height = bigEndian(b, 20, 4);
    PngLayout p{uchar(b[24]), uchar(b[25]), uchar(b[28]) == 1, false};
    if (width == 0 || height == 0 || width > maximumSide || height > maximumSide) return std::nullopt;
    if (!pngDepthAllowed(p.colourType, p.bitDepth) || b[26] != 0 || b[27] != 0 || uchar(b[28]) > 1) return std::nullopt;

    QByteArray out;
    out.reserve(n);
    out.append(b.constData(), 33);  // the signature and IHDR
    // The pixel data (each IDAT chunk's data) where it lies in what the reader gets.
    std::vector<std::pair<qsizetype, qsizetype>> pixelData;
    bool sawPalette = false, ended = false;
    qsizetype at = 33;
    while (at + 12 <= n) {
        const qint64 length = bigEndian(b, at, 4);
        const QByteArray type = b.mid(at + 4, 4);
        if (length > n - at - 12) break;  // cut short
        const qsizetype whole = 12 + qsizetype(length);
        const auto keep = [&] { out.append(b.constData() + at, whole); };
        if (type == "IDAT") {
            pixelData.emplace_back(out.size() + 8, qsizetype(length));
            keep();
        } else if (type == "PLTE") {
            if (sawPalette || !pixelData.empty()) return std::nullopt;
            sawPalette = true;
            keep();
        } else if (type == "tRNS") {
            if (!pixelData.empty()) return std::nullopt;
            p.transparency = true;
            keep();
        } else if (type == "IEND") {
            keep();
            ended = true;
            break;
        } else if (type == "IHDR" || (uchar(type[0]) & 0x20) == 0) {
            return std::nullopt;  // a second header or a critical chunk libpng does not know
        }
        at += whole;
    }
    // Cut short: the rest of its pixel data as it came; nothing of another chunk.
    if (!ended && at + 8 <= n && b.mid(at + 4, 4) == "IDAT") {
        pixelData.emplace_back(out.size() + 8, std::min<qsizetype>(bigEndian(b, at, 4), n - at - 8));
        out.append(b.constData() + at, n - at);
    }
    if (pixelData.empty()) return std::nullopt;
    if (p.colourType == 3 && !sawPalette) return std::nullopt;

    Header h;
    h.format = "png";
    h.size = QSize(int(width), int(height));
    h.bytes = out;
    h.pixelData = std::move(pixelData);
    h.rowBytes = pngRowBytes(width, height, p.bitDepth * pngChannels(p.colourType), p.interlaced);
    h.fixedBytes = readerBytes + 64 * width;
    // Qt scales 8-bit RGB, RGBA and grey-alpha rows as it reads them, one at a time.
    const bool scalesRows = p.bitDepth == 8 && !p.interlaced && (p.colourType == 2 || p.colourType == 4 || p.colourType == 6);
    if (scalesRows) {
        h.reads = Header::Reads::AsAsked;
        h.readPerPixel = 4;
        return h;
    }
    h.reads = Header::Reads::FullSize;
    h.fullPerPixel = pngFullPerPixel(p);
    h.scaledPerPixel = p.bitDepth == 16 ? 8 : 4;
    return h;
}

// --- GIF ----------------------------------------------------------------------------------
// Qt reads the first frame onto the logical screen; the walk keeps the screen, its colours and
// the first frame with its control extension, and charges the frame at the larger of its own
// extent and the screen.

std::optional<Header> gifHeader(const QByteArray& b) {
    const qsizetype n = b.size();
    if (n < 13 || !(b.startsWith("GIF87a") || b.startsWith("GIF89a"))) return std::nullopt;
    qint64 screenW = littleEndian(b, 6, 2), screenH = littleEndian(b, 8, 2);
    const uchar flags = uchar(b[10]);
    qsizetype at = 13 + ((flags & 0x80) ? 3 * (qsizetype(2) << (flags & 7)) : 0);
    if (at > n) return std::nullopt;
    QByteArray out(b.constData(), at);
    // Sub-blocks from `from`: the end after their terminator, or -1 when cut short.
    const auto skipBlocks = [&](qsizetype from) -> qsizetype {
        while (from < n) {
            const int size = uchar(b[from]);
            if (size == 0) return from + 1;
            from += 1 + size;
        }
        return -1;
    };
    QByteArray control;
    while (at < n) {
        const uchar kind = uchar(b[at]);
        if (kind == 0x21) {
            if (at + 2 > n) return std::nullopt;
            const qsizetype end = skipBlocks(at + 2);
            if (end < 0) return std::nullopt;
            if (uchar(b[at + 1]) == 0xf9) control = b.mid(at, end - at);  // graphic control
            at = end;
            continue;
        }
        if (kind != 0x2c || at + 11 > n) return std::nullopt;
        const qint64 left = littleEndian(b, at + 1, 2);
        const qint64 frameW = littleEndian(b, at + 5, 2), frameH = littleEndian(b, at + 7, 2);
        const uchar frameFlags = uchar(b[at + 9]);
        qsizetype data = at + 10 + ((frameFlags & 0x80) ? 3 * (qsizetype(2) << (frameFlags & 7)) : 0);
        if (data + 1 > n || frameW == 0 || frameH == 0) return std::nullopt;
        qsizetype end = skipBlocks(data + 1);
        out += control;
        if (end < 0) {
            out.append(b.constData() + at, n - at);
            out.append('\0');
        } else {
            out.append(b.constData() + at, end - at);
        }
        out.append(';');
        // A screen of no size takes the frame's.
        if (screenW == 0 || screenH == 0) {
            screenW = frameW;
            screenH = frameH;
        }
        const qint64 extentW = std::max(screenW, left + frameW);  // the frame's rows are read whole
        // Measured: 4.0 bytes a pixel of the screen; the frame's part beyond it is not kept. Twice
        // that for a frame whose disposal keeps what was under it. But every pixel of the frame is
        // decoded: a frame larger than its screen is charged as a screen of its own size, so that
        // reading it costs no more than a picture of its size may.
        const qint64 frameArea = frameW * frameH, screenArea = screenW * screenH;
        const qint64 beyond = frameArea > screenArea ? qint64(std::ceil(8.5 * double(frameArea - screenArea))) : 0;
        return fullSizeRead("gif", QSize(int(screenW), int(screenH)), out, 16 * extentW + beyond, 8.5);
    }
    return std::nullopt;
}

// --- BMP ----------------------------------------------------------------------------------

std::optional<Header> bmpHeader(const QByteArray& b) {
    if (b.size() < 26 || !b.startsWith("BM")) return std::nullopt;
    const quint32 headerSize = littleEndian(b, 14, 4);
    qint64 width, height;
    int bitsPerPixel, compression = 0;
    if (headerSize == 12) {
        width = littleEndian(b, 18, 2);
        height = littleEndian(b, 20, 2);
        bitsPerPixel = int(littleEndian(b, 24, 2));
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 || headerSize == 124) {
        if (b.size() < 14 + 20) return std::nullopt;
        width = qint32(littleEndian(b, 18, 4));
        height = qint32(littleEndian(b, 22, 4));
        bitsPerPixel = int(littleEndian(b, 28, 2));
        compression = int(littleEndian(b, 30, 4));
    } else {
        return std::nullopt;
    }
    height = std::abs(height);
    if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide) return std::nullopt;
    const bool known = (compression == 0 && (bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                                             bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32)) ||
                       (compression == 1 && bitsPerPixel == 8) || (compression == 2 && bitsPerPixel == 4) ||
                       (compression == 3 && (bitsPerPixel == 16 || bitsPerPixel == 32));
    if (!known) return std::nullopt;
    // Measured: 4.3 bytes a pixel at 1 bit, 6.0 at 4 and 8 bits, 4.0 at 16, 24 and 32 bits.
    return fullSizeRead("bmp", QSize(int(width), int(height)), b, 64 * width,
                        bitsPerPixel == 1 ? 4.5 : bitsPerPixel <= 8 ? 6.5 : 4.5);
}

// --- PBM / PGM / PPM ------------------------------------------------------------------------

std::optional<Header> netpbmHeader(const QByteArray& b) {
    const qsizetype n = b.size();
    if (n < 3 || b[0] != 'P' || b[1] < '1' || b[1] > '6') return std::nullopt;
    const int kind = b[1] - '0';
    qsizetype at = 2;
    // The next number of the header, past white space and comments.
    const auto number = [&]() -> qint64 {
        while (at < n) {
            if (b[at] == '#') {
                while (at < n && b[at] != '\n' && b[at] != '\r') ++at;
            } else if (std::strchr(" \t\r\n\v\f", b[at]) && b[at] != '\0') {
                ++at;
            } else {
                break;
            }
        }
        qint64 v = 0;
        int digits = 0;
        while (at < n && b[at] >= '0' && b[at] <= '9' && digits < 10) {
            v = 10 * v + (b[at] - '0');
            ++at;
            ++digits;
        }
        return digits == 0 ? -1 : v;
    };
    const qint64 width = number(), height = number();
    const bool bitmap = kind == 1 || kind == 4;
    const qint64 maximum = bitmap ? 1 : number();
    if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide) return std::nullopt;
    if (maximum < 1 || maximum > 65535) return std::nullopt;
    const char* format = bitmap ? "pbm" : (kind == 2 || kind == 5) ? "pgm" : "ppm";
    // Measured: 4.3 bytes a pixel for PBM, 6.0 for PGM, 4.0 for PPM, at any maximum value.
    return fullSizeRead(format, QSize(int(width), int(height)), b, 64 * width, bitmap ? 4.5 : kind == 2 || kind == 5 ? 6.5 : 4.5);
}

// A JPEG read with libjpeg here rather than through Qt's reader, which cannot be given up: it
// goes on decoding every row, from nothing once the data stops. Here a cancellation is seen at
// each row and while libjpeg reads the scans (its progress hook), and the read stops then. It
// reads at 1/1, 1/2, 1/4 or 1/8 as Qt's reader does (so its charge is the one measured), into
// 4 bytes a pixel.
// As Qt's JPEG reader chooses it: the whole ratio of the sides, down to 1, 2, 4 or 8.
int jpegDenominator(QSize size, QSize scaled) {
    const int ratio = std::min(size.width() / std::max(1, scaled.width()), size.height() / std::max(1, scaled.height()));
    return ratio >= 8 ? 8 : ratio >= 4 ? 4 : ratio >= 2 ? 2 : 1;
}

struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

struct JpegProgress {
    jpeg_progress_mgr manager;
    JpegErrors* errors;
    const std::atomic<bool>* cancelled;
};

struct JpegRead {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    JpegProgress progress{};
    QImage image;
};

[[noreturn]] void jpegFails(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void jpegSays(j_common_ptr, int) {}  // warnings (data cut short, a bad code): read on, as Qt does
void jpegPrints(j_common_ptr) {}
void jpegProgresses(j_common_ptr info) {
    auto* progress = reinterpret_cast<JpegProgress*>(info->progress);
    if (progress->cancelled && progress->cancelled->load()) std::longjmp(progress->errors->jump, 1);
}

// libjpeg returns here, to setjmp, on an error or a cancellation: nothing in this frame is
// changed after it but through `read`.
bool runJpeg(JpegRead* read, const QByteArray* bytes, int denominator, const std::atomic<bool>* cancelled) {
    jpeg_decompress_struct* info = &read->info;
    info->err = jpeg_std_error(&read->errors.manager);
    read->errors.manager.error_exit = jpegFails;
    read->errors.manager.emit_message = jpegSays;
    read->errors.manager.output_message = jpegPrints;
    read->progress.manager.progress_monitor = jpegProgresses;
    read->progress.errors = &read->errors;
    read->progress.cancelled = cancelled;
    if (setjmp(read->errors.jump)) {
        jpeg_destroy_decompress(info);
        return false;
    }
    jpeg_create_decompress(info);
    info->progress = &read->progress.manager;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes->constData()), static_cast<unsigned long>(bytes->size()));
    jpeg_read_header(info, TRUE);
    const bool cmyk = info->num_components == 4;
    if (info->num_components != 1 && info->num_components != 3 && !cmyk) {  // no colours Qt shows
        jpeg_destroy_decompress(info);
        return false;
    }
    info->scale_num = 1;
    info->scale_denom = unsigned(denominator);
    info->out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;  // BGRA in memory: QImage's RGB32
    jpeg_start_decompress(info);
    read->image = QImage(int(info->output_width), int(info->output_height), QImage::Format_RGB32);
    if (read->image.isNull()) {
        jpeg_destroy_decompress(info);
        return false;
    }
    while (info->output_scanline < info->output_height) {
        if (cancelled && cancelled->load()) {
            jpeg_destroy_decompress(info);
            return false;
        }
        uchar* line = read->image.scanLine(int(info->output_scanline));
        JSAMPROW row = line;
        jpeg_read_scanlines(info, &row, 1);
        if (cmyk) {  // Adobe's inverted CMYK, as Qt turns it into RGB
            QRgb* out = reinterpret_cast<QRgb*>(line);
            for (JDIMENSION x = 0; x < info->output_width; ++x) {
                const uchar* p = line + 4 * x;
                const int k = p[3];
                out[x] = qRgb(k * p[0] / 255, k * p[1] / 255, k * p[2] / 255);
            }
        }
    }
    jpeg_destroy_decompress(info);  // the rest of the file is not read
    return true;
}

QImage readJpeg(const Header& header, QSize scaled, const std::atomic<bool>* cancelled) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRA bytes are RGB32 pixels on a little-endian machine only");
    const QSize read = readSize(header, scaled);
    const int denominator = jpegDenominator(header.size, scaled);
    JpegRead state;
    if (!runJpeg(&state, &header.bytes, denominator, cancelled)) return {};
    if (state.image.size() != read) return {};
    if (read == scaled) return state.image;
    return state.image.scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Reads the bytes as a device does, until the decode is given up: then every read fails, and
// the reader stops at its next read.
class CancellableReader : public QIODevice {
public:
    CancellableReader(const QByteArray& bytes, const std::atomic<bool>* cancelled) : bytes_(bytes), cancelled_(cancelled) {
        open(QIODevice::ReadOnly);
    }
    qint64 size() const override { return bytes_.size(); }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 most) override {
        if (cancelled_ && cancelled_->load()) return -1;
        const qint64 at = pos();
        const qint64 count = std::clamp<qint64>(bytes_.size() - at, 0, most);
        if (count > 0) std::memcpy(data, bytes_.constData() + at, size_t(count));
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& bytes_;
    const std::atomic<bool>* cancelled_;
};

// Holds a reservation until it goes out of scope, on every path.
class Reservation {
public:
    Reservation(DecodeBudget& budget, qint64 bytes) : budget_(budget), bytes_(bytes) {}
    ~Reservation() { budget_.release(bytes_); }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

private:
    DecodeBudget& budget_;
    qint64 bytes_;
};

}  // namespace

DecodeBudget& budget() {
    static DecodeBudget shared(budgetBytes);
    return shared;
}

std::optional<Header> readHeader(const QByteArray& bytes) {
    if (bytes.startsWith("\xff\xd8")) return jpegHeader(bytes);
    if (bytes.startsWith("\x89PNG")) return pngHeader(bytes);
    if (bytes.startsWith("GIF8")) return gifHeader(bytes);
    if (bytes.startsWith("BM")) return bmpHeader(bytes);
    if (bytes.startsWith("P")) return netpbmHeader(bytes);
    // Every other reader (ICO and CUR, whose directory does not give the size of the image
    // they hold, XPM, XBM, ...) is refused.
    return std::nullopt;
}

QSize readSize(const Header& header, QSize scaled) {
    switch (header.reads) {
    case Header::Reads::AsAsked: return scaled;
    case Header::Reads::FullSize: return header.size;
    case Header::Reads::JpegDenominator: {
        const int denominator = jpegDenominator(header.size, scaled);
        return {(header.size.width() + denominator - 1) / denominator,
                (header.size.height() + denominator - 1) / denominator};
    }
    }
    return header.size;
}

qint64 cost(const Header& header, QSize scaled) {
    if (header.size.isEmpty()) return -1;
    if (!scaled.isValid() || scaled.isEmpty()) scaled = header.size;
    const QSize read = readSize(header, scaled);
    double total = double(header.fixedBytes) + header.fullPerPixel * double(area(header.size)) +
                   header.readPerPixel * double(area(read));
    if (read != scaled) total += header.scaledPerPixel * double(area(scaled));
    return qint64(std::ceil(total));
}

qint64 cost(const QByteArray& bytes, QSize scaled) {
    const auto header = readHeader(bytes);
    return header ? cost(*header, scaled) : -1;
}

QImage decode(const QByteArray& bytes, const std::function<QSize(QSize)>& scaledSize, DecodeBudget& budget,
              const std::atomic<bool>* cancelled) {
    const std::optional<Header> header = readHeader(bytes);
    if (!header) return {};
    QSize scaled = scaledSize ? scaledSize(header->size) : QSize();
    if (!scaled.isValid() || scaled.isEmpty()) scaled = header->size;
    const qint64 holds = cost(*header, scaled);
    if (holds < 0 || holds > budget.total() || !dataFits(*header, cancelled)) return {};
    if (!budget.reserve(holds, cancelled)) return {};
    Reservation reservation(budget, holds);
    if (cancelled && cancelled->load()) return {};

    if (header->format == "jpeg") return readJpeg(*header, scaled, cancelled);
    CancellableReader device(header->bytes, cancelled);
    QImageReader reader(&device, header->format);
    reader.setDecideFormatFromContent(false);
    if (scaled != header->size) reader.setScaledSize(scaled);
    QImage image = reader.read();
    if (cancelled && cancelled->load()) return {};
    if (image.size() != scaled) return {};  // not what the walk found: nothing the policy charged
    return image;
}

}  // namespace pictureDecoding

}  // namespace cvl::ui
