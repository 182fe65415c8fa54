#pragma once
// The one decoding policy for every picture from the site (row photos, detail pictures, pan and
// zoom pictures): bounded by the memory a decode holds, not by the picture's bytes.
//
// Before any pixel is read, the picture's header gives its size and what its reader will hold
// to decode it at the size asked for: some readers skip pixels while reading (baseline JPEG
// scales by n/8 in libjpeg; Qt's PNG reader scales 8-bit RGB, RGBA and grey-alpha rows as it
// reads them), the others decode the full size first and scale after (GIF, BMP, PBM / PGM /
// PPM, 1-bit, grey, palette, 16-bit and interlaced PNG, ...), and a progressive JPEG keeps every
// coefficient of its full size whatever is asked. A picture whose decode would hold more than
// the budget is refused (no image). Decodes under way share the budget: each one holds its
// share before it starts and waits, on its worker thread, until there is room for it.
#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QWaitCondition>
#include <atomic>
#include <functional>

namespace cvl::ui {

// Bytes held by the decodes under way, within a total.
class DecodeBudget {
public:
    explicit DecodeBudget(qint64 total) : total_(total) {}

    qint64 total() const { return total_; }
    // Waits until `bytes` fit beside what is held, then holds them. False at once when they
    // could never fit, and false when `cancelled` turns true while waiting.
    bool reserve(qint64 bytes, const std::atomic<bool>* cancelled = nullptr);
    void release(qint64 bytes);

    qint64 held() const;
    // The most held at once since it was made.
    qint64 peak() const;

private:
    const qint64 total_;
    mutable QMutex mutex_;
    QWaitCondition room_;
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

// What decoding these bytes of this format (QImageReader's name for it) holds at its peak
// when its reader is asked for `scaled` (the picture's own `size` when it is not scaled); -1
// when the header does not tell.
qint64 cost(const QByteArray& format, const QByteArray& bytes, QSize size, QSize scaled);

// The picture in these bytes, read at the size `scaledSize` gives for its own size (a size
// equal to it, or an invalid one, reads it as it is). Null when the bytes hold no picture of a
// known size, when its decode would hold more than the budget's total, or when `cancelled`
// turns true while it waits for room.
QImage decode(const QByteArray& bytes, const std::function<QSize(QSize)>& scaledSize, DecodeBudget& budget = pictureDecoding::budget(),
              const std::atomic<bool>* cancelled = nullptr);

}  // namespace pictureDecoding

}  // namespace cvl::ui
