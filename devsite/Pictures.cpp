/*
 * Turns a picture look into the bytes of an encoded image. drawPicture paints from back to front
 * on one in-memory image: a gradient of the look's colour, a pale ring, the icon, the initials,
 * then a dark band with the name. The icon comes from iconPath as a bare outline, which
 * drawPicture moves into place and fills. Nothing is kept between calls, so the same look gives
 * the same picture.
 */
#include "Pictures.h"

#include <cmath>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "SampleData.h"

namespace cvl::devsite {
namespace {

// Takes the first character of up to two words and skips words that start with a sign: "Bed &
// Breakfast" gives "BB". A title without a usable word gives "?", so the tile is not left bare.
QString initials(const QString& title) {
    QString out;
    for (const QString& word : title.split(' ', Qt::SkipEmptyParts))
        if (word[0].isLetterOrNumber() && out.size() < 2) out += word[0].toUpper();
    return out.isEmpty() ? QStringLiteral("?") : out;
}

// The icon, drawn in a 60 x 60 box at the origin.
QPainterPath iconPath(const QString& icon) {
    QPainterPath p;
    // With the winding rule, overlapping parts drawn in the same direction merge. The default
    // odd-even rule would leave a hole where the cup's handle crosses its body.
    p.setFillRule(Qt::WindingFill);
    if (icon == "cup") {
        p.addRoundedRect(8, 22, 34, 32, 6, 6);
        p.addEllipse(36, 28, 16, 16);
        p.addRect(14, 6, 4, 12);
        p.addRect(23, 2, 4, 16);
        p.addRect(32, 6, 4, 12);
    } else if (icon == "bed") {
        p.addRect(4, 16, 8, 40);
        p.addRect(4, 36, 52, 12);
        p.addRect(48, 48, 8, 8);
        p.addRoundedRect(14, 26, 16, 10, 4, 4);
    } else if (icon == "boat") {
        p.moveTo(4, 42); p.lineTo(56, 42); p.lineTo(46, 56); p.lineTo(14, 56); p.closeSubpath();
        p.addRect(28, 4, 3, 38);
        p.moveTo(33, 8); p.lineTo(54, 38); p.lineTo(33, 38); p.closeSubpath();
    } else if (icon == "tent") {
        p.moveTo(30, 6); p.lineTo(58, 54); p.lineTo(2, 54); p.closeSubpath();
        QPainterPath door;
        door.moveTo(30, 30); door.lineTo(40, 54); door.lineTo(20, 54); door.closeSubpath();
        // Cuts the door out of the canvas, so the background shows through it.
        p = p.subtracted(door);
    } else if (icon == "bag") {
        QPainterPath outer, inner;
        outer.addEllipse(17, 4, 26, 30);
        inner.addEllipse(22, 9, 16, 20);
        p.addRoundedRect(8, 20, 44, 36, 4, 4);
        p = p.united(outer.subtracted(inner));
    } else if (icon == "heart") {
        p.moveTo(30, 54);
        p.cubicTo(-8, 28, 10, -4, 30, 16);
        p.cubicTo(50, -4, 68, 28, 30, 54);
    } else if (icon == "wrench") {
        QPainterPath bar;
        bar.addRoundedRect(-5, -26, 10, 52, 4, 4);
        p.addEllipse(QPointF(44, 16), 13, 13);
        // The bar is centred on the origin, so it turns about its own middle before it is moved to
        // (30, 32). Qt applies the last call of the chain first.
        p.addPath(QTransform().translate(30, 32).rotate(45).map(bar));
    } else if (icon == "house") {
        p.moveTo(30, 4); p.lineTo(58, 28); p.lineTo(2, 28); p.closeSubpath();
        p.addRect(10, 28, 40, 28);
    } else if (icon == "hammer") {
        p.addRoundedRect(26, 18, 8, 40, 3, 3);
        p.addRoundedRect(8, 6, 44, 14, 3, 3);
    } else {  // star
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, alternate between radius 28 and 12. The start at minus
            // 90 degrees points up, as y grows downwards: i = 0 gives (30, 3).
            const double r = i % 2 ? 12 : 28, a = M_PI / 5 * i - M_PI / 2;
            QPointF pt(30 + r * std::cos(a), 31 + r * std::sin(a));
            i ? p.lineTo(pt) : p.moveTo(pt);
        }
        p.closeSubpath();
    }
    return p;
}

}  // namespace

QByteArray drawPicture(const PictureLook& look) {
    // A new QImage has undefined pixels; the gradient below covers the whole area.
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient background(0, 0, pictureWidth, pictureHeight);
    background.setColorAt(0, look.color.lighter(135));
    background.setColorAt(1, look.color.darker(125));
    painter.fillRect(image.rect(), background);

    // A soft ring behind the icon.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 40));
    painter.drawEllipse(QPointF(56, 62), 44, 44);
    painter.setBrush(QColor(255, 255, 255, 225));
    // Moves the middle of the 60 x 60 box, (30, 30), to (56, 62), the centre of the ring.
    painter.drawPath(QTransform().translate(26, 32).map(iconPath(look.icon)));

    QFont big = painter.font();
    big.setPixelSize(44);
    big.setBold(true);
    painter.setFont(big);
    painter.setPen(QColor(255, 255, 255, 235));
    painter.drawText(QRect(100, 26, 96, 72), Qt::AlignCenter, initials(look.title));

    // The business name on a dark band at the foot.
    painter.fillRect(QRect(0, pictureHeight - 30, pictureWidth, 30), QColor(0, 0, 0, 90));
    QFont small = painter.font();
    small.setPixelSize(13);
    small.setBold(false);
    painter.setFont(small);
    painter.setPen(Qt::white);
    const QRect band(8, pictureHeight - 30, pictureWidth - 16, 30);
    painter.drawText(band, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(small).elidedText(look.title, Qt::ElideRight, band.width()));
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPG is saved at quality 88; -1 leaves the other formats at their default.
    image.save(&buffer, look.format.constData(), look.format == "JPG" ? 88 : -1);
    return bytes;
}

}  // namespace cvl::devsite
