#include "views/livecams.h"

#include <QColor>

livecams::livecams(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<livecamsSponsorRow>()) {
    setTitle(QStringLiteral("Live Cams"));
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    connect(&camUrl, &cvl::ui::Picture::httpStatus, this, &livecams::img_httpStatus);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this, &livecams::list2_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &livecams::list2_changeHandler);
}

void livecams::creationComplete() {
    if (complete_) return;
    complete_ = true;
    view_creationCompleteHandler();
    init();
}

void livecams::view_creationCompleteHandler() {
    const auto* camera = data().get<cvl::RecordPtr>();
    if (!camera || !*camera) return;
    const int index = (*camera)->propertyIndex("big_url");
    if (index < 0) return;
    const auto source = (*camera)->readProperty(static_cast<std::size_t>(index)).optionalText();
    camUrl.setSource(source ? QUrl(QString::fromStdString(*source)) : QUrl());
}

void livecams::init() {
    using namespace cvl::ui;
    Multitouch::setInputMode(InputMode::Gesture);
    if (!Multitouch::supportsGestureEvents()) {
        setCurrentState(QStringLiteral("unsupported"));
        return;
    }
    setCurrentState(QStringLiteral("normal"));
    for (const GestureKind kind : Multitouch::supportedGestures()) {
        switch (kind) {
        case GestureKind::Pan: camUrlGestures.addGestureListener(kind, [this](const GestureEvent& e) { onPan(e); }); break;
        case GestureKind::Swipe: camUrlGestures.addGestureListener(kind, [this](const GestureEvent& e) { onSwipe(e); }); break;
        case GestureKind::Zoom: camUrlGestures.addGestureListener(kind, [this](const GestureEvent& e) { onZoom(e); }); break;
        default: break;  // no listener for the others
        }
    }
}

void livecams::img_httpStatus(int) { bi.setVisible(false); }

void livecams::onPan(const cvl::ui::GestureEvent& event) {
    camUrl.setX(camUrl.x() + panFactor * event.offsetX);
    camUrl.setY(camUrl.y() + panFactor * event.offsetY);
}

void livecams::onZoom(const cvl::ui::GestureEvent& event) {
    camUrl.setScaleX(camUrl.scaleX() * event.scaleX);
    camUrl.setScaleY(camUrl.scaleY() * event.scaleY);
}

void livecams::onSwipe(const cvl::ui::GestureEvent&) {}

void livecams::list2_creationCompleteHandler() { sponsored.creationStep(); }

void livecams::list2_changeHandler() { sponsored.selectionStep(*this); }

void livecams::setCurrentState(const QString& state) {
    if (state == currentState_) return;
    currentState_ = state;
    emit currentStateChanged();
}
