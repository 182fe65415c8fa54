#pragma once
// Photos of the image folder, drawn on demand.
#include <QByteArray>

namespace cvl::devsite {

struct PictureLook;

inline constexpr int pictureWidth = 200, pictureHeight = 150;

// A coloured tile with the icon of the business's category and its initials, encoded in the
// look's format. Needs a QGuiApplication (text is drawn).
QByteArray drawPicture(const PictureLook& look);

}  // namespace cvl::devsite
