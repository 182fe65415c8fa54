#pragma once
// The one decoding policy for every picture from the site (row photos, detail pictures, pan and
// zoom pictures): bounded by what a decode holds and what it costs to read, not by the
// picture's bytes.
//
// Before any pixel is read, the policy's own walk of the file gives the size and layout of what
// its reader really decodes (a JPEG's frame and first scan, a PNG's depth, colour type and
// interlacing, a GIF's first frame), and so what the reader will hold to decode it at the size
// asked for, as measured for each layout. A format or layout the walk cannot place for certain
// is refused, and so is a picture whose decode would hold more than the budget, or whose reading
// would do more than its size can need (more scans than its frame can use, pixel data that
// inflates past its rows). The reader gets the file without its metadata (text chunks, comments,
// application segments), so nothing of that is inflated, read or kept, and it reads through a
// device that fails once the decode is given up. Decodes under way share the budget: each one
// holds its share before it starts and waits, on its worker thread, in turn, until there is room.
#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QWaitCondition>
#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace cvl::ui {

// Bytes held by the decodes under way, within a total. Waiters are served in the order they
// came: a large reservation is never passed for ever by smaller ones.
class DecodeBudget {
public:
    explicit DecodeBudget(qint64 total) : total_(total) {}

    qint64 total() const { return total_; }
    // Waits until every earlier waiter is served and `bytes` fit beside what is held, then holds
    // them. False at once when they could never fit, and false when `cancelled` turns true
    // while waiting.
    bool reserve(qint64 bytes, const std::atomic<bool>* cancelled = nullptr);
    void release(qint64 bytes);

    qint64 held() const;
    // The most held at once since it was made.
    qint64 peak() const;

private:
    const qint64 total_;
    mutable QMutex mutex_;
    QWaitCondition changed_;
    std::deque<quint64> queue_;  // the waiters' tickets, first come first
    quint64 nextTicket_ = 0;
    qint64 held_ = 0;
    qint64 peak_ = 0;
};

namespace pictureDecoding {

// What all decodes of pictures from the site may hold at once, and so what one may hold: the
// largest image the app keeps, a pan-and-zoom picture of 4096 x 4096 at 4 bytes a pixel
// (64 MiB), and half that again for what its reader holds beside it.
inline constexpr qint64 budgetBytes = 96 * 1024 * 1024;
// The budget shared by every picture from the site.
DecodeBudget& budget();

// What the policy's walk found in a picture: the reader to use, the size it decodes, the bytes
// it is given (the file less its metadata) and what decoding them holds.
struct Header {
    QByteArray format;  // QImageReader's name of the reader
    QSize size;         // the size the reader decodes
    QByteArray bytes;   // what the reader reads

    // The charge, as measured for this layout: bytes held for the reader's own state and rows,
    // per pixel of the full size, per pixel of the image the reader makes (at the size it reads
    // at), and per pixel of the scaled image made from that one when it is not the size asked.
    qint64 fixedBytes = 0;
    double fullPerPixel = 0;
    double readPerPixel = 0;
    double scaledPerPixel = 0;
    enum class Reads { FullSize, AsAsked, JpegDenominator } reads = Reads::FullSize;

    // A PNG's pixel data (its IDAT chunks' data within `bytes`) and what its rows take.
    std::vector<std::pair<qsizetype, qsizetype>> pixelData;
    qint64 rowBytes = 0;
};

// The walk: nullopt when the bytes are not a picture of a format and layout the policy can
// place for certain, or when reading them would do more than their size can need.
std::optional<Header> readHeader(const QByteArray& bytes);

// Whether reading the pixel data does no more than the size needs: a PNG's data must inflate to
// no more than its rows take. It inflates them once (the time that takes), so it comes after
// the charge is known to fit; false too once `cancelled` turns true.
bool dataFits(const Header& header, const std::atomic<bool>* cancelled = nullptr);

// The size the reader makes its image at when asked for `scaled`.
QSize readSize(const Header& header, QSize scaled);
// What decoding it at `scaled` holds at its peak.
qint64 cost(const Header& header, QSize scaled);
// The same from the bytes: -1 when they are refused.
qint64 cost(const QByteArray& bytes, QSize scaled);

// The picture in these bytes, read at the size `scaledSize` gives for its own size (a size
// equal to it, or an invalid one, reads it as it is). Null when the walk refuses the bytes,
// when the decode would hold more than the budget's total, or when `cancelled` turns true while
// it waits for room or reads (it stops reading then). The image carries no text from the file.
QImage decode(const QByteArray& bytes, const std::function<QSize(QSize)>& scaledSize, DecodeBudget& budget = pictureDecoding::budget(),
              const std::atomic<bool>* cancelled = nullptr);

}  // namespace pictureDecoding

}  // namespace cvl::ui
