#pragma once
// The app's own worker threads, for its background work (decoding pictures and photos, start-up
// work). Qt's raster painting uses QThreadPool::globalInstance() and waits for it on the UI
// thread, so the app's work never goes there: a long decode must not hold up a frame.
#include <functional>

class QThreadPool;

namespace cvl::ui {

// Made on first use, from any thread; it ends with the application (its destruction waits for
// the work under way). Null when there is no application.
QThreadPool* workerPool();

// Runs `work` on the worker pool, or here and now when there is no application to own one.
void runOnWorker(std::function<void()> work);

}  // namespace cvl::ui
