#pragma once
// The C++ items of the Cindervale.Ui module, named for QML (and for qmllint's type info).
#include <QtQml/qqmlregistration.h>

#include "platform/ui/Picture.h"

namespace cvl::ui {

struct PictureViewForeign {
    Q_GADGET
    QML_FOREIGN(cvl::ui::PictureView)
    QML_NAMED_ELEMENT(PictureView)
};

// The picture a PictureView draws: made in C++ only.
struct PictureForeign {
    Q_GADGET
    QML_FOREIGN(cvl::ui::Picture)
    QML_ANONYMOUS
};

}  // namespace cvl::ui
