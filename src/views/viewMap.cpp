#include "views/viewMap.h"

#include <QColor>

viewMap::viewMap(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<viewMapSponsorRow>()) {
    setTitle(QStringLiteral("Map View"));
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    connect(&maplardge, &cvl::ui::Picture::httpStatus, this, &viewMap::img_httpStatus);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this, &viewMap::list2_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &viewMap::list2_changeHandler);
}

void viewMap::creationComplete() {
    if (complete_) return;
    complete_ = true;
    i_creationCompleteHandler();
    init();
}

void viewMap::i_creationCompleteHandler() {
    const auto* item = data().get<cvl::RecordPtr>();
    if (!item || !*item) return;
    const int index = (*item)->propertyIndex("maplardge");
    if (index < 0) return;
    const auto source = (*item)->readProperty(static_cast<std::size_t>(index)).optionalText();
    maplardge.setSource(source ? QUrl(QString::fromStdString(*source)) : QUrl());
}

void viewMap::init() {
    using namespace cvl::ui;
    Multitouch::setInputMode(InputMode::Gesture);
    if (!Multitouch::supportsGestureEvents()) {
        setCurrentState(QStringLiteral("unsupported"));
        return;
    }
    setCurrentState(QStringLiteral("normal"));
    for (const GestureKind kind : Multitouch::supportedGestures()) {
        switch (kind) {
        case GestureKind::Pan: maplardgeGestures.addGestureListener(kind, [this](const GestureEvent& e) { onPan(e); }); break;
        case GestureKind::Swipe: maplardgeGestures.addGestureListener(kind, [this](const GestureEvent& e) { onSwipe(e); }); break;
        case GestureKind::Zoom: maplardgeGestures.addGestureListener(kind, [this](const GestureEvent& e) { onZoom(e); }); break;
        default: break;  // no listener for the others
        }
    }
}

void viewMap::img_httpStatus(int) { bi.setVisible(false); }

void viewMap::onPan(const cvl::ui::GestureEvent& event) {
    maplardge.setX(maplardge.x() + panFactor * event.offsetX);
    maplardge.setY(maplardge.y() + panFactor * event.offsetY);
}

void viewMap::onZoom(const cvl::ui::GestureEvent& event) {
    maplardge.setScaleX(maplardge.scaleX() * event.scaleX);
    maplardge.setScaleY(maplardge.scaleY() * event.scaleY);
}

void viewMap::onSwipe(const cvl::ui::GestureEvent&) {}

void viewMap::list2_creationCompleteHandler() { sponsored.creationStep(); }

void viewMap::list2_changeHandler() { sponsored.selectionStep(*this); }

void viewMap::setCurrentState(const QString& state) {
    if (state == currentState_) return;
    currentState_ = state;
    emit currentStateChanged();
}
