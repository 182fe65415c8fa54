#include "platform/ui/PictureDecoding.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QImageReader>
#include <QMutexLocker>
#include <algorithm>
#include <cmath>
#include <optional>

namespace cvl::ui {

bool DecodeBudget::reserve(qint64 bytes, const std::atomic<bool>* cancelled) {
    if (bytes < 0 || bytes > total_) return false;
    QMutexLocker lock(&mutex_);
    while (held_ + bytes > total_) {
        if (cancelled && cancelled->load()) return false;
        // Woken by a release; a cancellation is seen within the tenth of a second.
        room_.wait(&mutex_, QDeadlineTimer(100));
    }
    held_ += bytes;
    peak_ = std::max(peak_, held_);
    return true;
}

void DecodeBudget::release(qint64 bytes) {
    QMutexLocker lock(&mutex_);
    held_ -= bytes;
    room_.wakeAll();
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

// Measured peaks of heap during one decode (Qt 6.4, libpng 1.6, libjpeg-turbo 2.1):
// - PNG, 8-bit RGB / RGBA / grey-alpha, not interlaced: the scaled image and a few rows.
// - baseline JPEG: libjpeg's output at the least n/8 of the size that is not smaller than the
//   size asked for, then the scaled image.
// - progressive JPEG: also every DCT coefficient of the full size (2 bytes each).
// - every other reader decodes the full size, then converts it for scaling: 4 bytes a pixel for
//   GIF and PPM, 4.25 for PBM and 1-bit PNG, 6 for 8-bit BMP, PGM and grey PNG, 8 for 16-bit
//   PNG (whose scaled image also has 8 bytes a pixel). A GIF may keep a second frame's worth
//   for its disposal, and a reader not measured is costed as the dearest.
qint64 fullDecodeBytesPerPixel(const QByteArray& format, const QByteArray& bytes) {
    if (format == "ppm") return 4;
    if (format == "pbm") return 5;
    if (format == "bmp" || format == "pgm") return 6;
    if (format == "png" && bytes.size() > 24 && uchar(bytes[24]) != 16) return 6;
    return 8;
}
constexpr qint64 outputBytesPerPixel = 4;
// The reader's own state (zlib's window, libjpeg's tables) and its row buffers.
constexpr qint64 fixedOverhead = 256 * 1024;
constexpr qint64 rowBytesPerPixel = 32;

qint64 area(QSize s) { return qint64(s.width()) * qint64(s.height()); }

quint32 bigEndian(const QByteArray& b, qsizetype at, int n) {
    quint32 v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | uchar(b[at + i]);
    return v;
}

struct PngHeader {
    int bitDepth;
    int colourType;
    bool interlaced;
};

std::optional<PngHeader> pngHeader(const QByteArray& b) {
    // The signature, then IHDR first: length 13, type, width, height, depth, colour type,
    // compression, filter, interlace.
    if (b.size() < 33 || !b.startsWith("\x89PNG\r\n\x1a\n") || b.mid(12, 4) != "IHDR") return std::nullopt;
    return PngHeader{uchar(b[24]), uchar(b[25]), uchar(b[28]) != 0};
}

struct JpegFrame {
    bool progressive;
    qint64 coefficientBytes;  // what a progressive decode keeps of the full size
};

std::optional<JpegFrame> jpegFrame(const QByteArray& b) {
    if (b.size() < 4 || uchar(b[0]) != 0xff || uchar(b[1]) != 0xd8) return std::nullopt;
    qsizetype at = 2;
    while (at + 4 <= b.size()) {
        if (uchar(b[at]) != 0xff) return std::nullopt;
        const uchar marker = uchar(b[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {  // no length
            at += 2;
            continue;
        }
        if (marker == 0xda || marker == 0xd9) return std::nullopt;  // scan or end before a frame
        const qsizetype length = bigEndian(b, at + 2, 2);
        if (length < 2) return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (!frame) {
            at += 2 + length;
            continue;
        }
        const qsizetype f = at + 4;  // precision, height, width, components, then 3 bytes each
        if (length < 8 || f + 6 > b.size()) return std::nullopt;
        const qint64 height = bigEndian(b, f + 1, 2), width = bigEndian(b, f + 3, 2);
        const int components = uchar(b[f + 5]);
        if (components < 1 || f + 6 + 3 * components > b.size()) return std::nullopt;
        int hMax = 1, vMax = 1;
        for (int c = 0; c < components; ++c) {
            const uchar sampling = uchar(b[f + 6 + 3 * c + 1]);
            hMax = std::max(hMax, sampling >> 4);
            vMax = std::max(vMax, sampling & 0x0f);
        }
        qint64 coefficients = 0;
        for (int c = 0; c < components; ++c) {
            const uchar sampling = uchar(b[f + 6 + 3 * c + 1]);
            const qint64 h = std::max(1, sampling >> 4), v = std::max(1, sampling & 0x0f);
            // Blocks of 8 x 8, rounded up to whole sampling units, as libjpeg allocates them.
            const qint64 across = (width * h + 8 * hMax - 1) / (8 * hMax) + h;
            const qint64 down = (height * v + 8 * vMax - 1) / (8 * vMax) + v;
            coefficients += across * down * 64 * 2;
        }
        // Baseline and extended sequential frames (Huffman or arithmetic) decode a row band at a
        // time; the others (progressive, lossless, hierarchical) are costed as progressive.
        const bool sequential = marker == 0xc0 || marker == 0xc1 || marker == 0xc9;
        return JpegFrame{!sequential, sequential ? 0 : coefficients};
    }
    return std::nullopt;
}

// The size libjpeg decodes at for a scaled read: the least n/8 of the full size that is not
// smaller than the size asked for.
QSize jpegOutput(QSize size, QSize scaled) {
    if (scaled == size) return size;
    const double ratio = std::max(double(scaled.width()) / size.width(), double(scaled.height()) / size.height());
    const int n = std::clamp(int(std::ceil(8 * ratio - 1e-9)), 1, 8);
    return {int((qint64(size.width()) * n + 7) / 8), int((qint64(size.height()) * n + 7) / 8)};
}

}  // namespace

DecodeBudget& budget() {
    static DecodeBudget shared(budgetBytes);
    return shared;
}

qint64 cost(const QByteArray& format, const QByteArray& bytes, QSize size, QSize scaled) {
    if (size.isEmpty() || scaled.isEmpty()) return -1;
    const qint64 overhead = fixedOverhead + rowBytesPerPixel * size.width();
    if (format == "png") {
        const auto png = pngHeader(bytes);
        if (!png) return -1;
        const bool scalesRows = png->bitDepth == 8 && !png->interlaced &&
                                (png->colourType == 2 || png->colourType == 4 || png->colourType == 6);
        if (scalesRows) return outputBytesPerPixel * area(scaled) + overhead;
        const qint64 outputPerPixel = png->bitDepth == 16 ? 8 : outputBytesPerPixel;
        const qint64 output = scaled == size ? 0 : outputPerPixel * area(scaled);
        return fullDecodeBytesPerPixel(format, bytes) * area(size) + output + overhead;
    }
    const qint64 output = scaled == size ? 0 : outputBytesPerPixel * area(scaled);
    if (format == "jpeg" || format == "jpg") {
        const auto frame = jpegFrame(bytes);
        if (!frame) return -1;
        return outputBytesPerPixel * area(jpegOutput(size, scaled)) + output + frame->coefficientBytes + overhead;
    }
    return fullDecodeBytesPerPixel(format, bytes) * area(size) + output + overhead;
}

QImage decode(const QByteArray& bytes, const std::function<QSize(QSize)>& scaledSize, DecodeBudget& budget,
              const std::atomic<bool>* cancelled) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return {};  // a size is known before any pixel is read
    QSize scaled = scaledSize ? scaledSize(size) : QSize();
    if (!scaled.isValid() || scaled.isEmpty()) scaled = size;
    const qint64 holds = cost(reader.format(), bytes, size, scaled);
    if (holds < 0 || !budget.reserve(holds, cancelled)) return {};
    if (scaled != size) reader.setScaledSize(scaled);
    QImage image = reader.read();
    budget.release(holds);
    return image;
}

}  // namespace pictureDecoding

}  // namespace cvl::ui
