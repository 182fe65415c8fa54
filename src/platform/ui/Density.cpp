/*
 * Sorts a screen's DPI into a fixed bucket and derives the layout scale from it.
 */
#include "platform/ui/Density.h"

#include <QScreen>

namespace cvl::ui {

int runtimeDpiBucket(double screenDpi) {
    struct Bucket {
        double below;
        int dpi;
    };
    static constexpr Bucket buckets[] = {{200, 160}, {280, 240}, {400, 320}, {560, 480}};
    if (!(screenDpi > 0)) return 160;  // unknown (0 or NaN)
    // Bounds ascend and are exclusive: 199 gives 160, 200 gives 240, and 560 or more matches none.
    for (const auto& b : buckets)
        if (screenDpi < b.below) return b.dpi;
    return 640;
}

double densityScale(int runtimeDpi, int applicationDpi) {
    // Avoids dividing by zero; otherwise 320 over 160 gives 2.0.
    if (applicationDpi <= 0) return 1.0;
    return static_cast<double>(runtimeDpi) / applicationDpi;
}

double logicalPixelDpi(const QScreen* screen) {
    if (!screen) return 160;
    const double ratio = screen->devicePixelRatio() > 0 ? screen->devicePixelRatio() : 1.0;
    return screen->physicalDotsPerInch() / ratio;
}

}  // namespace cvl::ui
