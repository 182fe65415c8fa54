#include "cindervalelocal.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <cmath>
#include <memory>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/remoting/QtTransport.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Density.h"
#include "platform/ui/PreparedPictures.h"
#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/Stage.h"
#include "platform/ui/WorkerPool.h"
#include "views/cindervalelocalHomeView.h"
#include "views/screens.h"

using namespace cvl::ui;

namespace {

// Reading the system's font set-up (fontconfig's configuration and caches) is the largest single
// piece of the first text's layout. The font database is guarded by its own lock, so a pool
// thread can fill it while the window, the engine and the layouts are made; the first text then
// finds it ready, or waits for it under that lock. Measuring a Latin text there also fills the
// database's shared list of fallback fonts for the application font (the font engines
// themselves are per thread and are made where the text is laid out).
void prepareFontsAhead() {
    runOnWorker([] {
        (void)QFontDatabase::families();
        (void)QFontMetricsF(QGuiApplication::font()).horizontalAdvance(QStringLiteral("Cindervale Lake"));
    });
}

// The worker threads make and free large buffers (a picture's decode, a reply's tree). glibc
// raises its mmap threshold to the largest block freed, so later such buffers come from the
// threads' own arenas and stay there when freed: with a fixed threshold they go back to the
// system at once (a row of 20,000 x 20,000 JPEGs peaked at 433 MB, with it at 146 MB).
void returnLargeBuffersAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

const char* const styleSheetLayout = "qrc:/Cindervale/Views/cindervalelocalStyle.qml";
const char* const homeButtonPicture = "qrc:/src/assets/btn_home.png";
const char* const backButtonPicture = "qrc:/src/assets/btn_back.png";

}  // namespace

cindervalelocal::cindervalelocal(QObject* parent)
    : QObject(parent),
      firstView_(QStringLiteral("cindervalelocalHomeView")),
      splash_{1000, QStringLiteral("letterbox"), QUrl()},
      runtimeDpi_(runtimeDpiBucket(logicalPixelDpi(QGuiApplication::primaryScreen()))),
      pictures_(std::make_shared<PreparedPictures>()),
      network_(std::make_unique<QNetworkAccessManager>()),
      navigator_(std::make_unique<ScreenNavigator>()) {
    returnLargeBuffersAtOnce();
    prepareFontsAhead();
    preparePictures();
    // The services' gateway calls go over HTTP; a transport put in place before the
    // application (by a test) is kept.
    if (!cvl::Transport::defaultTransport()) {
        transport_ = std::make_shared<cvl::QtTransport>(network_.get());
        cvl::Transport::setDefault(transport_);
    }
    registerScreens(*navigator_);

    // The action bar's buttons belong to the application and serve every screen.
    ActionBar* bar = navigator_->actionBar();
    homeButton_ = new ActionBarButton(QStringLiteral("homeButton"), QUrl(QString::fromLatin1(homeButtonPicture)), bar);
    backButton_ = new ActionBarButton(QStringLiteral("backButton"), QUrl(QString::fromLatin1(backButtonPicture)), bar);
    bar->setNavigationContent({homeButton_});
    bar->setActionContent({backButton_});
    ScreenNavigator* nav = navigator_.get();
    connect(homeButton_, &ActionBarButton::clicked, nav, [nav, this] { nav->pushView(firstView_); });
    connect(backButton_, &ActionBarButton::clicked, nav, &ScreenNavigator::popView);

    stage_ = std::make_unique<Stage>(nav);
    stage_->setDensityScale(densityScale());
    stage_->usePreparedPictures(pictures_);
}

// The first screen's pictures at the sizes its layouts ask for (ActionBar.qml and
// homeButtons.qml: their source sizes at this density, times the screen's pixel ratio). A
// picture asked for at another size is decoded then, as usual.
void cindervalelocal::preparePictures() {
    const double density = densityScale();
    const double ratio = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1;
    const auto pixels = [ratio](int side) { return QSize(side, side) * ratio; };
    const int barIcon = 2 * int(std::lround(32 * density));
    std::vector<PreparedPictures::Picture> pictures{
        {QUrl(QString::fromLatin1(homeButtonPicture)), pixels(barIcon)},
        {QUrl(QString::fromLatin1(backButtonPicture)), pixels(barIcon)},
    };
    const bool small = density <= 1;
    for (const auto& b : cindervalelocalHomeView::homeButtonTable)
        pictures.push_back({QUrl(QString::fromUtf8(small ? b.smallIcon : b.icon)), pixels(small ? 96 : 192)});
    pictures_->prepare(pictures);
}

cindervalelocal::~cindervalelocal() {
    // Screens go before the window that shows them.
    navigator_->clear();
    stage_.reset();
    navigator_.reset();
    if (transport_ && cvl::Transport::defaultTransport() == transport_) cvl::Transport::setDefault(nullptr);
}

double cindervalelocal::densityScale() const { return cvl::ui::densityScale(runtimeDpi_, applicationDPI); }

bool cindervalelocal::isMobilePlatform() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("android") || platform == QLatin1String("ios");
}

QQuickWindow* cindervalelocal::window() const { return stage_->window(); }

void cindervalelocal::applyStyleSheet() {
    QQmlComponent component(stage_->engine(), QUrl(QString::fromLatin1(styleSheetLayout)));
    styleSheet_.reset(component.create());
    if (!styleSheet_) qWarning().noquote() << component.errorString();
    stage_->engine()->rootContext()->setContextProperty(QStringLiteral("appStyle"), styleSheet_.get());
}

// The first screen's fonts: the action bar's title (ActionBar.qml) and the home buttons' captions
// (homeButtons.qml), bold at 21 and 18 pixels at this density. Font engines belong to the thread
// that makes them, so this runs here; the layouts' texts then find them made.
void cindervalelocal::prepareFirstScreenFonts() const {
    QFont font = QGuiApplication::font();
    font.setBold(true);
    for (const int pixels : {21, 18}) {
        font.setPixelSize(int(std::lround(pixels * densityScale())));
        (void)QFontMetricsF(font).horizontalAdvance(QStringLiteral("Cindervale Lake"));
    }
}

void cindervalelocal::start() {
    // The engine's loader thread compiles the first screen's layouts while this thread makes
    // their fonts; the loads below then take the compiled layouts.
    std::vector<std::unique_ptr<QQmlComponent>> ahead;
    for (const QUrl& url : {QUrl(QString::fromLatin1(styleSheetLayout)), Stage::layoutUrl(),
                            Screen::defaultLayoutUrl(firstView_)}) {
        ahead.push_back(std::make_unique<QQmlComponent>(stage_->engine()));
        ahead.back()->loadUrl(url, QQmlComponent::Asynchronous);
    }
    prepareFirstScreenFonts();

    // The splash settings name no picture: nothing is drawn and start-up is not held up.
    stage_->setBackgroundColor(backgroundColor());
    applyStyleSheet();
    stage_->load();
    if (navigator_->length() == 0) navigator_->pushView(firstView_);
    stage_->show(isMobilePlatform());
}
