#pragma once
// Small pictures whose headers promise a huge size: a few hundred bytes to some KB that a
// reader would decode to width x height pixels. Each is a valid file of its format; where
// writing every pixel would take too many bytes (RLE BMP, PBM, PGM, JPEG) the pixel data stops
// early, as a truncated download does. At small sizes they are whole pictures that decode.
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <QtEndian>

namespace cvl::test {

namespace hostile {

inline void appendLe16(QByteArray& out, int v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}
inline void appendLe32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
}

// A PNG chunk: its length, type, data and CRC.
inline QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray out;
    quint32 n = qToBigEndian(quint32(data.size()));
    out.append(reinterpret_cast<const char*>(&n), 4);
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    quint32 crc = qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    out.append(reinterpret_cast<const char*>(&crc), 4);
    return out;
}

// A PNG of one-colour rows (`row` is one row's pixel bytes, without its filter byte), made row
// by row so that a huge one never exists uncompressed.
inline QByteArray png(int width, int height, int bitDepth, int colourType, const QByteArray& row, bool interlaced = false) {
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    header[12] = char(interlaced ? 1 : 0);

    // The rows as the reader takes them: an interlaced picture's seven passes each have rows of
    // their own length.
    const int bitsPerPixel = bitDepth * (colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1);
    const auto bytesOf = [&](qint64 pixels) { return int((pixels * bitsPerPixel + 7) / 8); };
    struct Pass { int x0, y0, dx, dy; };
    const Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const QList<Pass> passes = interlaced ? QList<Pass>(std::begin(adam7), std::end(adam7)) : QList<Pass>{{0, 0, 1, 1}};
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    QByteArray compressed;
    char buffer[64 * 1024];
    const auto feed = [&](const QByteArray* line) {
        z.next_in = line ? reinterpret_cast<Bytef*>(const_cast<char*>(line->constData())) : nullptr;
        z.avail_in = line ? uInt(line->size()) : 0;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, line ? Z_NO_FLUSH : Z_FINISH);
            compressed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    for (const Pass& p : passes) {
        const qint64 columns = (qint64(width) - p.x0 + p.dx - 1) / p.dx;
        const qint64 lines = (qint64(height) - p.y0 + p.dy - 1) / p.dy;
        if (columns <= 0 || lines <= 0) continue;
        const QByteArray line = QByteArray(1, '\0') + row.left(bytesOf(columns));
        for (qint64 y = 0; y < lines; ++y) feed(&line);
    }
    feed(nullptr);
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", {});
}

}  // namespace hostile

// A one-colour GIF (two-colour table), its LZW codes written out in full: about 28 KB at
// 5,700 x 5,700. Sides up to 65,535.
inline QByteArray hugeGif(int w, int h) {
    QByteArray out("GIF89a");
    hostile::appendLe16(out, w);
    hostile::appendLe16(out, h);
    out.append(char(0x80));  // global colour table of 2 entries
    out.append(char(0));     // background
    out.append(char(0));     // aspect
    out.append("\x2e\x6b\x8a\xf0\xc0\x30", 6);
    out.append(',');
    hostile::appendLe16(out, 0);
    hostile::appendLe16(out, 0);
    hostile::appendLe16(out, w);
    hostile::appendLe16(out, h);
    out.append(char(0));  // no local table, not interlaced
    const int minimumCodeSize = 2;
    out.append(char(minimumCodeSize));

    // LZW of a run of index 0, as a GIF encoder writes it: each code the longest string known
    // (the run one longer each time), a clear code once the table is full.
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    QByteArray data;
    quint32 bits = 0;
    int bitCount = 0;
    int width = minimumCodeSize + 1;
    auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += width;
        while (bitCount >= 8) {
            data.append(char(bits & 0xff));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    put(clear);
    int next = end + 1;
    qint64 left = qint64(w) * h;
    qint64 known = 1;  // the longest run in the table
    while (left > 0) {
        const qint64 run = qMin(known, left);
        put(run == 1 ? 0 : int(end + 1 + (run - 2)));
        left -= run;
        if (next >= (1 << width) && width < 12) ++width;
        if (left == 0) break;
        if (next >= 4095) {
            put(clear);
            width = minimumCodeSize + 1;
            next = end + 1;
            known = 1;
        } else {
            ++next;
            known = run + 1;
        }
    }
    put(end);
    if (bitCount > 0) data.append(char(bits & 0xff));
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out += block;
    }
    out.append(char(0));
    out.append(';');
    return out;
}

// An 8-bit RLE BMP: its first rows written as runs (about 1 KB at 5,700 wide), then its end.
inline QByteArray hugeRleBmp(int w, int h) {
    QByteArray rle;
    const int rows = qMin(h, 16);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < w; x += 255) {
            rle.append(char(qMin(255, w - x)));
            rle.append(char(y % 2));
        }
        rle.append(char(0));
        rle.append(char(0));  // end of line
    }
    rle.append(char(0));
    rle.append(char(1));  // end of bitmap
    const int offset = 14 + 40 + 8;
    QByteArray out("BM");
    hostile::appendLe32(out, quint32(offset + rle.size()));
    hostile::appendLe32(out, 0);
    hostile::appendLe32(out, offset);
    hostile::appendLe32(out, 40);
    hostile::appendLe32(out, quint32(w));
    hostile::appendLe32(out, quint32(h));
    hostile::appendLe16(out, 1);  // planes
    hostile::appendLe16(out, 8);  // bits per pixel
    hostile::appendLe32(out, 1);  // BI_RLE8
    hostile::appendLe32(out, quint32(rle.size()));
    hostile::appendLe32(out, 2835);
    hostile::appendLe32(out, 2835);
    hostile::appendLe32(out, 2);  // colours used
    hostile::appendLe32(out, 0);
    out.append("\xf0\x8a\x6b\x00\x30\xc0\x2e\x00", 8);
    return out + rle;
}

namespace hostile {
// A binary PBM / PGM: the header, then its pixel data, cut to 4 KB when it has more than 64 KB.
inline QByteArray netpbm(const char* magic, int w, int h, qint64 rowBytes, bool grey) {
    QByteArray out = QByteArray(magic) + '\n' + QByteArray::number(w) + ' ' + QByteArray::number(h) + '\n';
    if (grey) out += "255\n";
    const qint64 body = rowBytes * h <= 64 * 1024 ? rowBytes * h : 4096;
    QByteArray pixels(body, '\0');
    for (qint64 i = 0; i < body; ++i) pixels[i] = char(grey ? (i * 7) & 0xff : (i % 3 ? 0x00 : 0xaa));
    return out + pixels;
}
}  // namespace hostile

inline QByteArray hugePbm(int w, int h) { return hostile::netpbm("P4", w, h, (qint64(w) + 7) / 8, false); }
inline QByteArray hugePgm(int w, int h) { return hostile::netpbm("P5", w, h, w, true); }

// A 1-bit grey PNG (about 4 KB at 5,700 x 5,700).
inline QByteArray hugeMonoPng(int w, int h) {
    return hostile::png(w, h, 1, 0, QByteArray((w + 7) / 8, char(0x55)));
}

// An 8-bit grey PNG (about 32 KB at 5,700 x 5,700).
// RGBA pixels of one colour: some hundred KB that decode to width x height x 4 bytes.
inline QByteArray hugePng(int width, int height) {
    QByteArray row;
    row.reserve(4 * width);
    for (int x = 0; x < width; ++x) row.append("\x3a\x7b\xa8\xff", 4);
    return hostile::png(width, height, 8, 6, row);
}
inline QByteArray hugeGreyPng(int w, int h) { return hostile::png(w, h, 8, 0, QByteArray(w, char(0x80))); }

// An 8-bit RGB PNG, optionally interlaced.
inline QByteArray hugeRgbPng(int w, int h, bool interlaced = false) {
    QByteArray row(3 * qsizetype(w), '\0');
    for (int x = 0; x < w; ++x) {
        row[3 * x] = char(0x3a);
        row[3 * x + 1] = char(0x7b);
        row[3 * x + 2] = char(0xa8);
    }
    return hostile::png(w, h, 8, 2, row, interlaced);
}

// An 8-bit RGB PNG that is legitimately slow to read: every row is Paeth-filtered noise, a
// short random run repeated along it, so that it compresses to some MB (about 3.7 MB at
// 8,000 x 8,000) while its reader unfilters every byte of every row (1.5 s at that size on a
// 2020s desktop core, at any scaled size).
inline QByteArray slowPng(int width, int height) {
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(8);
    header[9] = char(2);
    const qsizetype rowBytes = 3 * qsizetype(width);
    quint32 noise = 0x9e3779b9;
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    QByteArray compressed;
    char buffer[64 * 1024];
    const auto feed = [&](const QByteArray* line) {
        z.next_in = line ? reinterpret_cast<Bytef*>(const_cast<char*>(line->constData())) : nullptr;
        z.avail_in = line ? uInt(line->size()) : 0;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, line ? Z_NO_FLUSH : Z_FINISH);
            compressed.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
    };
    constexpr qsizetype run = 251;
    QByteArray line(1 + rowBytes, '\0');
    line[0] = char(4);  // Paeth
    for (int y = 0; y < height; ++y) {
        for (qsizetype x = 0; x < run && x < rowBytes; ++x) {
            noise = noise * 1664525u + 1013904223u;
            line[1 + x] = char(noise >> 24);
        }
        for (qsizetype x = run; x < rowBytes; x += run)
            std::memcpy(line.data() + 1 + x, line.constData() + 1, size_t(std::min(run, rowBytes - x)));
        feed(&line);
    }
    feed(nullptr);
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + hostile::chunk("IHDR", header) + hostile::chunk("IDAT", compressed) +
           hostile::chunk("IEND", {});
}

// A colour JPEG of 16 x 16 pixels whose frame header is patched to w x h (sides up to 65,535):
// some hundred bytes, the rest of its pixels missing. A reader fills them in grey.
inline QByteArray hugeJpeg(int w, int h, bool progressive) {
    QImage image(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) image.setPixel(x, y, qRgb(16 * x, 16 * y, 128));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(90);
        writer.setProgressiveScanWrite(progressive);
        writer.write(image);
    }
    for (qsizetype at = 2; at + 9 < bytes.size();) {
        if (uchar(bytes[at]) != 0xff) break;
        const uchar marker = uchar(bytes[at + 1]);
        const int length = (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
        if (marker == 0xc0 || marker == 0xc1 || marker == 0xc2) {
            bytes[at + 5] = char((h >> 8) & 0xff);
            bytes[at + 6] = char(h & 0xff);
            bytes[at + 7] = char((w >> 8) & 0xff);
            bytes[at + 8] = char(w & 0xff);
            break;
        }
        at += 2 + length;
    }
    return bytes;
}

}  // namespace cvl::test
