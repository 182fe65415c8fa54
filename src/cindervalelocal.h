#pragma once
// The application object: its settings, the screen stack with its action bar, and start-up.
#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QQuickWindow;

namespace cvl {
class Transport;
}
namespace cvl::ui {
class ActionBarButton;
class PreparedPictures;
class ScreenNavigator;
class Stage;
}  // namespace cvl::ui

class cindervalelocal : public QObject {
    Q_OBJECT
public:
    struct SplashSettings {
        int minimumDisplayTimeMs;
        QString scaleMode;
        QUrl picture;  // empty: no splash is drawn and start-up is not delayed
    };

    static constexpr int applicationDPI = 160;
    static constexpr unsigned defaultBackgroundRgb = 0xDBD6D6;

    explicit cindervalelocal(QObject* parent = nullptr);
    ~cindervalelocal() override;

    // Applies the background and the style sheet, shows the first screen and the window.
    void start();

    QString firstView() const { return firstView_; }
    const SplashSettings& splash() const { return splash_; }
    QColor backgroundColor() const { return QColor::fromRgb(defaultBackgroundRgb); }
    int runtimeDPI() const { return runtimeDpi_; }
    double densityScale() const;
    // A phone or tablet platform, where the window takes the whole screen.
    static bool isMobilePlatform();

    cvl::ui::ScreenNavigator* navigator() const { return navigator_.get(); }
    cvl::ui::Stage* stage() const { return stage_.get(); }
    QQuickWindow* window() const;
    cvl::ui::ActionBarButton* homeButton() const { return homeButton_; }
    cvl::ui::ActionBarButton* backButton() const { return backButton_; }
    QObject* styleSheet() const { return styleSheet_.get(); }

private:
    void applyStyleSheet();
    void preparePictures();
    void prepareFirstScreenFonts() const;

    QString firstView_;
    SplashSettings splash_;
    int runtimeDpi_;
    std::shared_ptr<cvl::ui::PreparedPictures> pictures_;
    std::unique_ptr<QNetworkAccessManager> network_;
    std::shared_ptr<cvl::Transport> transport_;  // the one installed here, if any
    std::unique_ptr<cvl::ui::ScreenNavigator> navigator_;
    std::unique_ptr<cvl::ui::Stage> stage_;
    std::unique_ptr<QObject> styleSheet_;
    cvl::ui::ActionBarButton* homeButton_ = nullptr;
    cvl::ui::ActionBarButton* backButton_ = nullptr;
};
