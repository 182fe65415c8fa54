#pragma once
// Layout sizes are authored for one density (the application DPI) and scaled to the
// device's density bucket, as mobile runtimes do.

class QScreen;

namespace cvl::ui {

// The density bucket for a screen of the given DPI: 160, 240, 320, 480 or 640.
// Anything below 200 DPI, every ordinary desktop included, counts as 160.
int runtimeDpiBucket(double screenDpi);

// The factor by which sizes authored at applicationDpi are drawn on a runtime bucket.
double densityScale(int runtimeDpi, int applicationDpi);

// The DPI of one device-independent pixel of the screen (its physical DPI divided by
// the pixel ratio the platform already applies).
double logicalPixelDpi(const QScreen* screen);

}  // namespace cvl::ui
