#pragma once
// Pictures of the first screen decoded ahead, on a pool thread, while the window, the engine and
// the layouts are made. Once installed on an engine, an Image whose source is a prepared
// picture gets the decoded image through an image provider instead of decoding the file on the
// UI thread; its `source` stays as written and what it draws is the same. Only the first load of
// each prepared picture comes here (at another size than prepared, it decodes the file as the
// Image would); later loads are the Image's own.
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QUrl>
#include <future>
#include <memory>
#include <vector>

class QQmlEngine;

namespace cvl::ui {

class PreparedPictures {
public:
    PreparedPictures();
    ~PreparedPictures();

    struct Picture {
        QUrl url;    // qrc: or file:
        QSize size;  // the size it is loaded at: the Image's source size times the pixel ratio
    };
    // Starts decoding the pictures, in turn on one pool thread (a thread each costs more to
    // start than these small pictures take to decode).
    void prepare(const std::vector<Picture>& pictures);
    // Routes the engine's loads of the prepared pictures here. Call uninstall before the engine
    // goes, or let the engine go first.
    void install(QQmlEngine* engine);
    void uninstall(QQmlEngine* engine);

    // Decodes a picture file the way an Image loads it from its source at `requested` size
    // (fill mode PreserveAspectFit): scaled to fit when the sizes differ. `original` is set to
    // the file's own size.
    static QImage decode(const QString& path, QSize requested, QSize* original = nullptr);

private:
    struct Decoded {
        QImage image;
        QSize original;
    };
    struct Entry {
        QUrl url;
        QString path;
        QSize size;
        std::shared_future<Decoded> decoded;
        bool used = false;  // loaded once: later loads are the Image's own
    };
    class Provider;
    class Interceptor;
    struct State {
        QMutex mutex;
        std::vector<Entry> entries;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::unique_ptr<Interceptor> interceptor_;
};

}  // namespace cvl::ui
