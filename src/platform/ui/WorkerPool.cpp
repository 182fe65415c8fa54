#include "platform/ui/WorkerPool.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>

namespace cvl::ui {

namespace {
QMutex poolMutex;
QThreadPool* pool = nullptr;       // guarded by poolMutex
QCoreApplication* owner = nullptr;  // the application it ends with
}  // namespace

QThreadPool* workerPool() {
    QMutexLocker lock(&poolMutex);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return nullptr;
    if (pool && owner == app) return pool;
    pool = new QThreadPool;
    pool->setObjectName(QStringLiteral("cvl workers"));
    owner = app;
    // Not a QObject child: the first use may come from a thread other than the application's.
    // The pool goes as the application does, on its thread, after the work under way.
    QThreadPool* made = pool;
    QObject::connect(app, &QObject::destroyed, [made] {
        {
            QMutexLocker lock(&poolMutex);
            if (pool == made) {
                pool = nullptr;
                owner = nullptr;
            }
        }
        delete made;
    });
    return pool;
}

void runOnWorker(std::function<void()> work) {
    if (QThreadPool* p = workerPool())
        p->start(std::move(work));
    else
        work();
}

}  // namespace cvl::ui
