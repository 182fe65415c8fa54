/*
 * Runs a screen with one large picture that gestures move and scale. Creation sets the picture's
 * source from the pushed record, then attaches the gesture listeners, whose handlers change the
 * picture's position and scale directly. The sponsored list's two events are handed on to
 * SponsoredList.
 */
#include "views/panZoomPictureScreen.h"

#include <QColor>

namespace cvl::ui {

// picture() and gestures() are pure virtual and the subclass's members do not exist yet, so
// nothing here may use them; that work waits for creationComplete.
PanZoomPictureScreen::PanZoomPictureScreen(const Context& context, std::unique_ptr<SponsorRow> sponsorRow,
                                           const char* sourceProperty, QObject* parent)
    : Screen(context, parent), sponsored(std::move(sponsorRow)), sourceProperty_(sourceProperty) {
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    connect(&sponsored.list2, &ListControl::creationComplete, this,
            &PanZoomPictureScreen::list2_creationCompleteHandler);
    connect(&sponsored.list2, &ListControl::change, this, &PanZoomPictureScreen::list2_changeHandler);
}

void PanZoomPictureScreen::creationComplete() {
    // onContentCreated and onActivate both lead here. A second pass would add the listeners again,
    // and one pan would then move the picture twice.
    if (complete_) return;
    complete_ = true;
    showPicture();
    init();
}

void PanZoomPictureScreen::showPicture() {
    picture()->setMaximumSize(Picture::zoomMaximumSize());  // zoomed in: more than the screen, bounded
    const auto* record = data().get<cvl::RecordPtr>();
    if (!record || !*record) return;
    const int index = (*record)->propertyIndex(sourceProperty_);
    if (index < 0) return;
    const Value source = (*record)->readProperty(static_cast<std::size_t>(index));
    const std::string* address = source.text();
    // A property without text sets an empty source, while a missing record or property returns
    // above and leaves the source as it was.
    picture()->setSource(address ? addressUrl(*address) : QUrl());
}

void PanZoomPictureScreen::init() {
    Multitouch::setInputMode(InputMode::Gesture);
    if (!Multitouch::supportsGestureEvents()) {
        setCurrentState(QStringLiteral("unsupported"));
        return;
    }
    // The state starts as "normal", so on a first run this emits no signal.
    setCurrentState(QStringLiteral("normal"));
    GestureTarget& target = *gestures();
    for (const GestureKind kind : Multitouch::supportedGestures()) {
        switch (kind) {
        case GestureKind::Pan: target.addGestureListener(kind, [this](const GestureEvent& e) { onPan(e); }); break;
        case GestureKind::Swipe: target.addGestureListener(kind, [this](const GestureEvent& e) { onSwipe(e); }); break;
        case GestureKind::Zoom: target.addGestureListener(kind, [this](const GestureEvent& e) { onZoom(e); }); break;
        default: break;  // no listener for the others
        }
    }
}

// An error status hides the indicator too.
void PanZoomPictureScreen::img_httpStatus(int) { bi.setVisible(false); }

void PanZoomPictureScreen::onPan(const GestureEvent& event) {
    Picture& p = *picture();
    // With panFactor 3, an offset of 10 moves the picture by 30.
    p.setX(p.x() + panFactor * event.offsetX);
    p.setY(p.y() + panFactor * event.offsetY);
}

void PanZoomPictureScreen::onZoom(const GestureEvent& event) {
    Picture& p = *picture();
    // Event factors multiply up: 1.5 and then 2 give three times the starting scale.
    p.setScaleX(p.scaleX() * event.scaleX);
    p.setScaleY(p.scaleY() * event.scaleY);
}

void PanZoomPictureScreen::onSwipe(const GestureEvent&) {}

void PanZoomPictureScreen::list2_creationCompleteHandler() { sponsored.creationStep(); }

void PanZoomPictureScreen::list2_changeHandler() { sponsored.selectionStep(*this); }

void PanZoomPictureScreen::setCurrentState(const QString& state) {
    if (state == currentState_) return;
    currentState_ = state;
    emit currentStateChanged();
}

}  // namespace cvl::ui
