#pragma once
// A screen that shows one large picture on black, moved by pans and scaled by zooms made on it,
// beside the sponsored listings. Its picture's source is a text property of the pushed record.
// The subclass owns the picture and its gesture target under its own names and connects the
// picture's httpStatus to img_httpStatus.
#include <memory>

#include <QString>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "views/SponsoredList.h"

namespace cvl::ui {

class PanZoomPictureScreen : public Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    static constexpr unsigned backgroundRgb = 0x000000;
    static constexpr double panFactor = 3;

    // sourceProperty names the pushed record's property holding the picture's address.
    PanZoomPictureScreen(const Context& context, std::unique_ptr<SponsorRow> sponsorRow,
                         const char* sourceProperty, QObject* parent = nullptr);

    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    BusyIndicator bi;

    // "normal", or "unsupported" when the device delivers no gestures.
    QString currentState() const { return currentState_; }

    void init();
    void img_httpStatus(int status);
    void onPan(const GestureEvent& event);
    void onZoom(const GestureEvent& event);
    void onSwipe(const GestureEvent& event);
    void list2_creationCompleteHandler();
    void list2_changeHandler();

    BusyIndicator* busyIndicator() { return &bi; }
    virtual Picture* picture() = 0;
    virtual GestureTarget* gestures() = 0;
    ListControl* list2Control() { return &sponsored.list2; }

signals:
    void currentStateChanged();

protected:
    // Sets the picture's source from the pushed record; no source when the property is absent.
    void showPicture();

    void onContentCreated(QQuickItem*) override { creationComplete(); }
    void onActivate() override { creationComplete(); }  // a screen shown without a layout

private:
    // Once: showPicture, then init.
    void creationComplete();
    void setCurrentState(const QString& state);

    const char* sourceProperty_;
    QString currentState_ = QStringLiteral("normal");
    bool complete_ = false;
};

}  // namespace cvl::ui
