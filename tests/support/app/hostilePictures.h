#pragma once
// Small pictures from a hostile site: a few hundred bytes to some MB whose headers promise a
// huge size, or whose layout, metadata or data cost a reader far more than their pixels. Each is
// a valid file of its format as far as a reader goes; where writing every pixel would take too
// many bytes (RLE BMP, PBM, PGM, JPEG) the pixel data stops early, as a truncated download does.
// At small sizes they are whole pictures that decode.
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QtEndian>
#include <algorithm>
#include <iterator>
#include <vector>

namespace cvl::test {

namespace hostile {

inline void appendLe16(QByteArray& out, int v) {
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}
inline void appendLe32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xff));
}
inline void appendBe16(QByteArray& out, int v) {
    out.append(char((v >> 8) & 0xff));
    out.append(char(v & 0xff));
}
inline void appendBe32(QByteArray& out, quint32 v) {
    for (int i = 3; i >= 0; --i) out.append(char((v >> (8 * i)) & 0xff));
}

// --- zlib ----------------------------------------------------------------------------------

// A part of a zlib stream's content: `unit` written `times` over.
struct Repeat {
    QByteArray unit;
    qint64 times = 1;
};

// A zlib stream of these parts in turn. Each part's unit is deflated once on its own (whole
// blocks, byte-aligned, referring to nothing before it) and its bytes repeated, so that
// gigabytes of content take milliseconds; an empty final block and the Adler-32 of it all end it.
inline QByteArray zlibOf(const QList<Repeat>& parts) {
    const auto raw = [](const QByteArray& data, bool last) {
        z_stream z{};
        deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
        z.avail_in = uInt(data.size());
        QByteArray out;
        char buffer[64 * 1024];
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer);
            z.avail_out = sizeof buffer;
            deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
            out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
        } while (z.avail_out == 0);
        deflateEnd(&z);
        return out;
    };
    QByteArray out("\x78\xda", 2);
    uLong adler = adler32(0, nullptr, 0);
    for (const Repeat& part : parts) {
        if (part.times <= 0 || part.unit.isEmpty()) continue;
        out += raw(part.unit, false).repeated(part.times);
        const uLong unitAdler =
            adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(part.unit.constData()), uInt(part.unit.size()));
        for (qint64 i = 0; i < part.times; ++i) adler = adler32_combine(adler, unitAdler, part.unit.size());
    }
    out += raw({}, true);
    appendBe32(out, quint32(adler));
    return out;
}

// `bytes` of `fill` as zlib stream parts: whole MiB, then the rest.
inline QList<Repeat> filled(qint64 bytes, char fill) {
    constexpr qint64 unit = 1 << 20;
    return {{QByteArray(unit, fill), bytes / unit}, {QByteArray(bytes % unit, fill), 1}};
}

// --- PNG -----------------------------------------------------------------------------------

inline QByteArray pngChunk(const char* type, const QByteArray& data) {
    QByteArray out;
    appendBe32(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    out += typed;
    appendBe32(out, quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
    return out;
}

inline int pngChannels(int colourType) {
    return colourType == 2 ? 3 : colourType == 6 ? 4 : colourType == 4 ? 2 : 1;
}

inline QByteArray pngHeader(int width, int height, int bitDepth, int colourType, bool interlaced) {
    QByteArray header(13, '\0');
    qToBigEndian(quint32(width), header.data());
    qToBigEndian(quint32(height), header.data() + 4);
    header[8] = char(bitDepth);
    header[9] = char(colourType);
    header[12] = char(interlaced ? 1 : 0);
    return header;
}

// The signature, IHDR, `before` (whole chunks), the zlib stream in IDAT chunks of at most
// 1 MiB (libpng refuses a chunk of more than 8 MB), `after` (whole chunks) and IEND.
inline QByteArray pngFile(const QByteArray& header, const QByteArray& before, const QByteArray& pixels,
                          const QByteArray& after = {}) {
    QByteArray out = QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + before;
    for (qsizetype at = 0; at < pixels.size(); at += 1 << 20) out += pngChunk("IDAT", pixels.mid(at, 1 << 20));
    return out + after + pngChunk("IEND", {});
}

// A PNG of one-colour rows (`row` is one row's pixel bytes, without its filter byte, at least
// as long as the picture is wide), its pixel data deflated row block by row block so that a huge
// one never exists uncompressed. A palette picture needs its `palette` (PLTE's bytes);
// `transparency` is tRNS's.
inline QByteArray png(int width, int height, int bitDepth, int colourType, const QByteArray& row, bool interlaced = false,
                      const QByteArray& palette = {}, const QByteArray& transparency = {}) {
    // The rows as the reader takes them: an interlaced picture's seven passes each have rows of
    // their own length.
    const int bitsPerPixel = bitDepth * pngChannels(colourType);
    const auto bytesOf = [&](qint64 pixels) { return int((pixels * bitsPerPixel + 7) / 8); };
    struct Pass { int x0, y0, dx, dy; };
    const Pass adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    const QList<Pass> passes = interlaced ? QList<Pass>(std::begin(adam7), std::end(adam7)) : QList<Pass>{{0, 0, 1, 1}};
    QList<Repeat> parts;
    for (const Pass& p : passes) {
        const qint64 columns = (qint64(width) - p.x0 + p.dx - 1) / p.dx;
        const qint64 lines = (qint64(height) - p.y0 + p.dy - 1) / p.dy;
        if (columns <= 0 || lines <= 0) continue;
        const QByteArray line = QByteArray(1, '\0') + row.left(bytesOf(columns));
        const qint64 block = std::max<qint64>(1, (256 * 1024) / line.size());  // lines deflated at once
        parts.append({line.repeated(block), lines / block});
        parts.append({line.repeated(lines % block), 1});
    }
    QByteArray before;
    if (!palette.isEmpty()) before += pngChunk("PLTE", palette);
    if (!transparency.isEmpty()) before += pngChunk("tRNS", transparency);
    return pngFile(pngHeader(width, height, bitDepth, colourType, interlaced), before, zlibOf(parts));
}

}  // namespace hostile

// Every colour type and bit depth PNG allows (grey 1, 2, 4, 8, 16; RGB 8, 16; palette 1, 2, 4, 8;
// grey-alpha 8, 16; RGBA 8, 16), each interlaced or not, with a tRNS chunk or not where one
// applies (grey, RGB, palette).
struct PngLayout {
    int bitDepth;
    int colourType;  // 0 grey, 2 RGB, 3 palette, 4 grey-alpha, 6 RGBA
    bool interlaced;
    bool withTrns;
    QByteArray name() const {
        static const char* const types[] = {"grey", "?", "RGB", "palette", "grey-alpha", "?", "RGBA"};
        return QByteArray(types[colourType]) + ' ' + QByteArray::number(bitDepth) + "-bit" +
               (interlaced ? " interlaced" : "") + (withTrns ? " tRNS" : "");
    }
};

inline const std::vector<PngLayout>& pngLayouts() {
    static const std::vector<PngLayout> layouts = [] {
        const struct { int colourType; std::vector<int> depths; bool trns; } types[] = {
            {0, {1, 2, 4, 8, 16}, true}, {2, {8, 16}, true}, {3, {1, 2, 4, 8}, true}, {4, {8, 16}, false}, {6, {8, 16}, false}};
        std::vector<PngLayout> all;
        for (const auto& t : types)
            for (const int depth : t.depths)
                for (const bool interlaced : {false, true})
                    for (const bool trns : {false, true})
                        if (!trns || t.trns) all.push_back({depth, t.colourType, interlaced, trns});
        return all;
    }();
    return layouts;
}

// A one-colour PNG of this layout (a palette picture gets a palette of every index its depth
// has; tRNS makes another grey or colour, or the palette's second entry, half transparent).
inline QByteArray pngOf(int width, int height, int bitDepth, int colourType, bool interlaced, bool withTrns) {
    const int channels = hostile::pngChannels(colourType);
    QByteArray row;
    if (bitDepth < 8) {  // grey or palette: every sample the same, so every byte is
        const int value = colourType == 3 ? 1 : (1 << bitDepth) / 2;
        int byte = 0;
        for (int at = 8 - bitDepth; at >= 0; at -= bitDepth) byte |= value << at;
        row = QByteArray(qsizetype((qint64(width) * bitDepth + 7) / 8), char(byte));
    } else {
        const quint16 colour[] = {0x3a3a, 0x7b7b, 0xa8a8};
        QByteArray pixel;
        for (int c = 0; c < channels; ++c) {
            const bool alpha = (colourType == 4 && c == 1) || (colourType == 6 && c == 3);
            const quint16 v = alpha ? 0xffff : colourType == 0 || colourType == 4 ? 0x8080 : colourType == 3 ? 1 : colour[c];
            if (bitDepth == 16) pixel.append(char(v >> 8));
            pixel.append(char(v & 0xff));
        }
        row = pixel.repeated(width);
    }
    QByteArray palette, transparency;
    if (colourType == 3) {
        for (int i = 0; i < (1 << bitDepth); ++i) palette.append(i == 1 ? QByteArray("\x3a\x7b\xa8", 3) : QByteArray(3, char(i)));
        if (withTrns) transparency = QByteArray("\xff\x80", 2);
    } else if (withTrns && (colourType == 0 || colourType == 2)) {
        transparency = QByteArray(colourType == 0 ? 2 : 6, '\0');
    }
    return hostile::png(width, height, bitDepth, colourType, row, interlaced, palette, transparency);
}

// --- GIF -----------------------------------------------------------------------------------

namespace hostile {
// A one-colour GIF (two-colour table) whose logical screen is screenW x screenH and whose one
// image is frameW x frameH at (0, 0), its LZW codes written out in full. Sides up to 65,535.
inline QByteArray gif(int screenW, int screenH, int frameW, int frameH) {
    QByteArray out("GIF89a");
    appendLe16(out, screenW);
    appendLe16(out, screenH);
    out.append(char(0x80));  // global colour table of 2 entries
    out.append(char(0));     // background
    out.append(char(0));     // aspect
    out.append("\x2e\x6b\x8a\xf0\xc0\x30", 6);
    out.append(',');
    appendLe16(out, 0);
    appendLe16(out, 0);
    appendLe16(out, frameW);
    appendLe16(out, frameH);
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
    qint64 left = qint64(frameW) * frameH;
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
}  // namespace hostile

// A one-colour GIF: about 28 KB at 5,700 x 5,700.
inline QByteArray hugeGif(int w, int h) { return hostile::gif(w, h, w, h); }

// A GIF whose image (frameW x frameH) is larger than its logical screen (0 x 0 for none).
inline QByteArray gifFrameLargerThanScreen(int screenW, int screenH, int frameW, int frameH) {
    return hostile::gif(screenW, screenH, frameW, frameH);
}

// --- BMP, PBM, PGM -------------------------------------------------------------------------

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

// --- PNG pictures --------------------------------------------------------------------------

// A 1-bit grey PNG (about 4 KB at 5,700 x 5,700).
inline QByteArray hugeMonoPng(int w, int h) {
    return hostile::png(w, h, 1, 0, QByteArray((w + 7) / 8, char(0x55)));
}

// RGBA pixels of one colour: some hundred KB that decode to width x height x 4 bytes.
inline QByteArray hugePng(int width, int height) {
    QByteArray row;
    row.reserve(4 * width);
    for (int x = 0; x < width; ++x) row.append("\x3a\x7b\xa8\xff", 4);
    return hostile::png(width, height, 8, 6, row);
}
// An 8-bit grey PNG (about 32 KB at 5,700 x 5,700).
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

// An 8-bit RGB PNG that is legitimately slow to read: every row the same Paeth-filtered noise (a
// short random run repeated along it), so that it compresses to some MB while its reader
// unfilters every byte of every row at any scaled size (8,000 x 8,000: about 1.5 s on a desktop
// core of the 2020s).
inline QByteArray slowPng(int width, int height) {
    constexpr qsizetype run = 251;
    const qsizetype rowBytes = 3 * qsizetype(width);
    QByteArray noise(run, '\0');
    quint32 seed = 0x9e3779b9;
    for (char& c : noise) {
        seed = seed * 1664525u + 1013904223u;
        c = char(seed >> 24);
    }
    const QByteArray line = QByteArray(1, char(4)) + noise.repeated((rowBytes + run - 1) / run).left(rowBytes);  // Paeth
    const qint64 block = std::max<qint64>(1, (256 * 1024) / line.size());  // lines deflated at once
    const QByteArray pixels = hostile::zlibOf({{line.repeated(block), height / block}, {line.repeated(height % block), 1}});
    return hostile::pngFile(hostile::pngHeader(width, height, 8, 2, false), {}, pixels);
}

// Kinds of PNG text chunk: tEXt (as it is), zTXt and iTXt (both compressed).
enum class PngText { Plain, Compressed, International };

// An 8-bit RGBA PNG of w x h holding `chunks` text chunks ("Comment 1", ...) of `bytesEach`
// bytes of text each (libpng takes at most 8,000,000 bytes a chunk, inflated), before its pixel
// data (read with its header) or after it: 40 zTXt chunks of 7,990,000 bytes are 320 KB.
inline QByteArray pngWithTextChunks(int w, int h, PngText kind, int chunks, qint64 bytesEach, bool afterPixels = false) {
    static QMutex mutex;
    static QHash<qint64, QByteArray> deflatedTexts;  // by bytesEach
    QByteArray compressed;
    if (kind != PngText::Plain) {
        QMutexLocker lock(&mutex);
        auto found = deflatedTexts.find(bytesEach);
        if (found == deflatedTexts.end()) found = deflatedTexts.insert(bytesEach, hostile::zlibOf(hostile::filled(bytesEach, 'x')));
        compressed = *found;
    }
    const QByteArray plain = kind == PngText::Plain ? QByteArray(bytesEach, 'x') : QByteArray();
    QByteArray text;
    for (int i = 1; i <= chunks; ++i) {
        const QByteArray keyword = "Comment " + QByteArray::number(i);
        switch (kind) {
        case PngText::Plain: text += hostile::pngChunk("tEXt", keyword + '\0' + plain); break;
        case PngText::Compressed: text += hostile::pngChunk("zTXt", keyword + '\0' + '\0' + compressed); break;
        case PngText::International:  // compressed, deflate, no language, no translated keyword
            text += hostile::pngChunk("iTXt", keyword + '\0' + '\1' + '\0' + '\0' + '\0' + compressed);
            break;
        }
    }
    const QByteArray pixels = QByteArray("\x3a\x7b\xa8\xff", 4).repeated(w);
    const QByteArray picture = hostile::png(w, h, 8, 6, pixels);
    const qsizetype idat = picture.indexOf("IDAT") - 4;
    const qsizetype iend = picture.size() - 12;
    return afterPixels ? picture.left(iend) + text + picture.mid(iend) : picture.left(idat) + text + picture.mid(idat);
}

// A 64 x 64 (or w x h) RGBA PNG of zeros whose pixel data inflates to `inflatedBytes`, far more
// than its rows take: 12 GiB in about 12 MB, made in a fraction of a second.
inline QByteArray overlongPng(int w, int h, qint64 inflatedBytes) {
    const qint64 rows = qint64(h) * (1 + 4 * qint64(w));
    return hostile::pngFile(hostile::pngHeader(w, h, 8, 6, false), {},
                            hostile::zlibOf(hostile::filled(std::max(rows, inflatedBytes), '\0')));
}

// --- ICO and CUR ---------------------------------------------------------------------------

// An ICO (or a CUR) of one entry whose directory says entryWidth x entryHeight (at most 256,
// written 0) and whose image is these bytes: a PNG, or a DIB (a BMP without its file header).
inline QByteArray icoOf(const QByteArray& image, int entryWidth = 256, int entryHeight = 256, bool cursor = false) {
    QByteArray out;
    hostile::appendLe16(out, 0);
    hostile::appendLe16(out, cursor ? 2 : 1);
    hostile::appendLe16(out, 1);
    out.append(char(entryWidth & 0xff));
    out.append(char(entryHeight & 0xff));
    out.append(char(0));  // colours
    out.append(char(0));
    hostile::appendLe16(out, cursor ? 0 : 1);   // planes, or the hot spot's x
    hostile::appendLe16(out, cursor ? 0 : 32);  // bits a pixel, or the hot spot's y
    hostile::appendLe32(out, quint32(image.size()));
    hostile::appendLe32(out, 6 + 16);
    return out + image;
}

// An ICO (or CUR) whose directory says 256 x 256 and whose image is an RGBA PNG of w x h:
// 140 KB at 5,700 x 5,700.
inline QByteArray icoWithPng(int w, int h, bool cursor = false) { return icoOf(hugePng(w, h), 256, 256, cursor); }

// An ICO whose directory says 256 x 256 and whose image is a DIB of w x h (its height written
// twice over, for the mask) at this many bits a pixel, its pixels cut to 4 KB when there are more.
inline QByteArray icoWithBmp(int w, int h, int bitsPerPixel = 32) {
    QByteArray dib;
    hostile::appendLe32(dib, 40);
    hostile::appendLe32(dib, quint32(w));
    hostile::appendLe32(dib, quint32(2 * h));
    hostile::appendLe16(dib, 1);
    hostile::appendLe16(dib, bitsPerPixel);
    for (int i = 0; i < 6; ++i) hostile::appendLe32(dib, 0);  // no compression, sizes, colours
    if (bitsPerPixel <= 8)
        for (int i = 0; i < (1 << bitsPerPixel); ++i) hostile::appendLe32(dib, i % 2 ? 0x3a7ba8 : 0xf08a6b);
    const qint64 rowBytes = (qint64(w) * bitsPerPixel + 31) / 32 * 4, maskBytes = (qint64(w) + 31) / 32 * 4;
    const qint64 body = (rowBytes + maskBytes) * h;
    return icoOf(dib + QByteArray(body <= 64 * 1024 ? body : 4096, char(0x55)));
}

// --- JPEG ----------------------------------------------------------------------------------

namespace hostile {

// A JPEG as QImageWriter writes it (libjpeg's standard tables), of a colour gradient.
inline QByteArray writtenJpeg(int w, int h, bool progressive) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((16 * x) & 0xff, (16 * y) & 0xff, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

inline QByteArray jpegSegment(uchar marker, const QByteArray& payload) {
    QByteArray out;
    out.append(char(0xff));
    out.append(char(marker));
    appendBe16(out, int(payload.size() + 2));
    return out + payload;
}

// The quantisation tables (0: luminance, 1: chrominance) and the Huffman tables (DC and AC 0
// and 1) of a real baseline JPEG, as their whole segments.
struct JpegTables {
    QByteArray quantisation, huffman;
};
inline const JpegTables& jpegTables() {
    static const JpegTables tables = [] {
        const QByteArray bytes = writtenJpeg(16, 16, false);
        JpegTables t;
        for (qsizetype at = 2; at + 4 <= bytes.size();) {
            const uchar marker = uchar(bytes[at + 1]);
            const int length = (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]);
            if (marker == 0xda) break;
            if (marker == 0xdb) t.quantisation += bytes.mid(at, 2 + length);
            if (marker == 0xc4) t.huffman += bytes.mid(at, 2 + length);
            at += 2 + length;
        }
        return t;
    }();
    return tables;
}

}  // namespace hostile

// A component's sampling factors (1 to 4 each).
struct JpegSampling {
    int h = 1, v = 1;
};

namespace hostile {

// A frame header (SOF0, SOF2, SOF9, ...) of w x h with one component a sampling entry,
// numbered from 1, the first on quantisation table 0, the others on table 1.
inline QByteArray jpegFrame(uchar sof, int w, int h, const QList<JpegSampling>& sampling) {
    QByteArray f;
    f.append(char(8));
    appendBe16(f, h);
    appendBe16(f, w);
    f.append(char(sampling.size()));
    for (int c = 0; c < sampling.size(); ++c) {
        f.append(char(c + 1));
        f.append(char((sampling[c].h << 4) | sampling[c].v));
        f.append(char(c == 0 ? 0 : 1));
    }
    return jpegSegment(sof, f);
}

// A scan header (SOS) of these components (numbered from 1), the first on Huffman tables 0,
// the others on tables 1.
inline QByteArray jpegScan(const QList<int>& components, int ss = 0, int se = 63, int ah = 0, int al = 0) {
    QByteArray s;
    s.append(char(components.size()));
    for (const int c : components) {
        s.append(char(c));
        s.append(char(c == 1 ? 0x00 : 0x11));
    }
    s.append(char(ss));
    s.append(char(se));
    s.append(char((ah << 4) | al));
    return jpegSegment(0xda, s);
}

inline QList<JpegSampling> samplingOf(int components, QList<JpegSampling> sampling) {
    while (sampling.size() < components) sampling.append(JpegSampling{});
    return sampling.mid(0, components);
}

// A few blocks' worth of entropy-coded data: with the standard Huffman tables, blocks of a DC
// difference of 0 and an end of block; for arithmetic coding, zeros.
inline QByteArray someEntropyData(bool arithmetic) {
    return arithmetic ? QByteArray(8, '\0') : QByteArray("\x28\xa2\x8a\x28\xa2\x8a", 6);
}

}  // namespace hostile

// A sequential JPEG (SOF0, or SOF9 when arithmetic) of w x h with `components` components
// (1 to 4; 1x1 sampling unless given), whose first scan holds only the first
// `firstScanComponents` of them; then a few bytes of its data and its end, the rest missing as
// in a truncated download. Some hundred bytes; libjpeg keeps every coefficient of such a file.
inline QByteArray multiScanJpeg(int w, int h, int components, int firstScanComponents, bool arithmetic = false,
                                QList<JpegSampling> sampling = {}) {
    using namespace hostile;
    QList<int> first;
    for (int c = 1; c <= firstScanComponents; ++c) first.append(c);
    return QByteArray("\xff\xd8", 2) + jpegTables().quantisation +
           jpegFrame(arithmetic ? 0xc9 : 0xc0, w, h, samplingOf(components, std::move(sampling))) +
           (arithmetic ? QByteArray() : jpegTables().huffman) + jpegScan(first) + someEntropyData(arithmetic) +
           QByteArray("\xff\xd9", 2);
}

// A progressive JPEG (SOF2, or SOF10 when arithmetic) of w x h with `components` components
// (1 to 4; 1x1 sampling unless given): its first DC scan of every component, a few bytes of its
// data and its end.
inline QByteArray progressiveJpeg(int w, int h, int components, bool arithmetic = false, QList<JpegSampling> sampling = {}) {
    using namespace hostile;
    sampling = samplingOf(components, std::move(sampling));
    // libjpeg takes at most 10 blocks in an interleaved scan's unit: otherwise one component.
    int blocks = 0;
    for (const JpegSampling& s : sampling) blocks += s.h * s.v;
    QList<int> first{1};
    for (int c = 2; c <= components && blocks <= 10; ++c) first.append(c);
    return QByteArray("\xff\xd8", 2) + jpegTables().quantisation + jpegFrame(arithmetic ? 0xca : 0xc2, w, h, sampling) +
           (arithmetic ? QByteArray() : jpegTables().huffman) + jpegScan(first, 0, 0) + QByteArray(8, '\0') +
           QByteArray("\xff\xd9", 2);
}

// How a marker-trick JPEG leads a wrong walk astray: FF 00 followed by two bytes that such a
// walk takes as a segment's length (libjpeg discards FF 00 and the bytes up to the next FF); the
// same after fill bytes (FF FF ...) and with fill bytes before the frame; the same with
// non-FF garbage between those two bytes and the frame.
enum class MarkerTrick { StuffedZero, FillBytes, GarbageBytes };

// Some hundred bytes that libjpeg reads as a progressive JPEG of side x side (3 components):
// after its start, `FF 00 len` whose length, taken as a segment's, skips the tables and the
// progressive frame to land on a baseline frame header inside an APP1 segment, which libjpeg
// skips whole. A walk that reads FF 00 as a marker with a length sees a baseline picture.
inline QByteArray markerTrickJpeg(MarkerTrick trick = MarkerTrick::StuffedZero, int side = 8000) {
    using namespace hostile;
    const QList<JpegSampling> sampling(3, JpegSampling{});
    const QByteArray quantisation = jpegTables().quantisation.left(2 + 2 + 65);  // table 0 only
    QByteArray dcTable;  // DC table 0 only
    const QByteArray& huffman = jpegTables().huffman;
    for (qsizetype at = 0; at + 4 <= huffman.size();) {
        const int length = (uchar(huffman[at + 2]) << 8) | uchar(huffman[at + 3]);
        if (uchar(huffman[at + 4]) == 0x00) dcTable = huffman.mid(at, 2 + length);
        at += 2 + length;
    }
    QByteArray frame = jpegFrame(0xc2, side, side, sampling);
    frame[2 + 2 + 6 + 3 + 2] = frame[2 + 2 + 6 + 6 + 2] = char(0);  // every component on table 0
    const QByteArray fakeFrame = jpegFrame(0xc0, side, side, sampling);
    QByteArray scan = jpegScan({1, 2, 3}, 0, 0);
    scan[2 + 2 + 1 + 3] = scan[2 + 2 + 1 + 5] = char(0x00);  // every component on DC table 0

    QByteArray lead = QByteArray("\xff\xd8", 2);
    if (trick == MarkerTrick::FillBytes) lead += QByteArray(3, char(0xff));
    lead += QByteArray("\xff\x00", 2);
    const qsizetype lengthAt = lead.size();
    QByteArray between = trick == MarkerTrick::GarbageBytes ? QByteArray("\x12\x34\x56\x78\x9a\xbc\xde", 7)
                         : trick == MarkerTrick::FillBytes ? QByteArray(4, char(0xff))
                                                           : QByteArray();
    const QByteArray body = quantisation + frame + dcTable;
    // The wrong walk skips from FF 00 past its "length" to the fake frame, at the start of
    // APP1's payload.
    qint64 length = 0;
    for (;;) {
        const qsizetype fakeAt = lengthAt + 2 + between.size() + body.size() + 4;
        length = fakeAt - (lengthAt - 2) - 2;
        if ((length & 0xff) != 0xff && (length >> 8) != 0xff) break;
        between.prepend('\x01');  // a length byte that would read as FF: one more byte to skip
    }
    QByteArray out = lead;
    appendBe16(out, int(length));
    return out + between + body + jpegSegment(0xe1, fakeFrame) + scan + QByteArray(8, '\0') + QByteArray("\xff\xd9", 2);
}

namespace hostile {
// A real 64 x 64 JPEG with `total` bytes of segments of these markers in turn after its APP0,
// each with a payload of up to 65,533 bytes of text.
inline QByteArray jpegWithSegments(qint64 total, const QList<uchar>& markers) {
    const QByteArray picture = writtenJpeg(64, 64, false);
    const qsizetype afterApp0 = 2 + 2 + ((uchar(picture[4]) << 8) | uchar(picture[5]));
    QByteArray segments;
    segments.reserve(total + 64);
    const QByteArray text = QByteArray("Lakeside cabins by the north dock. ").repeated(65533 / 35 + 1).left(65533);
    for (int i = 0; segments.size() < total; ++i)
        segments += jpegSegment(markers[i % markers.size()], text.left(std::min<qint64>(65533, total - segments.size() - 4)));
    return picture.left(afterApp0) + segments + picture.mid(afterApp0);
}
}  // namespace hostile

// A 64 x 64 JPEG holding `total` bytes of COM segments (64 KB each): 15 MB make 240.
inline QByteArray jpegWithComments(qint64 total) { return hostile::jpegWithSegments(total, {0xfe}); }

// A 64 x 64 JPEG holding `total` bytes of APP1 to APP15 segments in turn (64 KB each; none of
// them Exif, ICC or Adobe data).
inline QByteArray jpegWithAppSegments(qint64 total) {
    QList<uchar> markers;
    for (uchar m = 0xe1; m <= 0xef; ++m) markers.append(m);
    return hostile::jpegWithSegments(total, markers);
}

// The most scans a progressive frame of n components could need, each distinct: for each
// component its DC scan and 13 refinements, then for each of the 63 AC coefficients a scan and 13
// refinements.
constexpr int distinctProgressiveScans(int components) { return components * (14 + 63 * 14); }

// A progressive JPEG of w x h (3 components) made of `scans` scans without data, 10 bytes each:
// 1.6 million in 16 MB, 10,000 in 100 KB. Each one has libjpeg walk every block of its
// component. Either the first DC scan again and again (the components in turn), or the distinct
// scans a frame could need (distinctProgressiveScans) in a valid order, then again.
inline QByteArray scanBombJpeg(int w, int h, qint64 scans, bool distinctRefinements = false) {
    using namespace hostile;
    QList<QByteArray> cycle;
    if (distinctRefinements) {
        for (int c = 1; c <= 3; ++c) {
            cycle.append(jpegScan({c}, 0, 0, 0, 13));
            for (int ah = 13; ah >= 1; --ah) cycle.append(jpegScan({c}, 0, 0, ah, ah - 1));
            for (int k = 1; k <= 63; ++k) {
                cycle.append(jpegScan({c}, k, k, 0, 13));
                for (int ah = 13; ah >= 1; --ah) cycle.append(jpegScan({c}, k, k, ah, ah - 1));
            }
        }
    } else {
        for (int c = 1; c <= 3; ++c) cycle.append(jpegScan({c}, 0, 0));
    }
    QByteArray out = QByteArray("\xff\xd8", 2) + jpegTables().quantisation + jpegFrame(0xc2, w, h, QList<JpegSampling>(3)) +
                     jpegTables().huffman;
    out.reserve(out.size() + scans * 10 + 2);
    for (qint64 i = 0; i < scans; ++i) out += cycle[i % cycle.size()];
    return out + QByteArray("\xff\xd9", 2);
}

// A colour JPEG of 16 x 16 pixels whose frame header is patched to w x h (sides up to 65,535):
// some hundred bytes, the rest of its pixels missing. A reader fills them in grey.
inline QByteArray hugeJpeg(int w, int h, bool progressive) {
    QByteArray bytes = hostile::writtenJpeg(16, 16, progressive);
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
