#pragma once
// "Live Cams": one camera's large picture on black, moved by pans and scaled by zooms made
// on it, beside the sponsored listings. Pushed with the chosen camera.
#include <QString>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "views/SponsoredList.h"

class livecams : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::Picture* camUrl READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::GestureTarget* camUrlGestures READ gestures CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    static constexpr unsigned backgroundRgb = 0x000000;
    static constexpr double panFactor = 3;

    explicit livecams(const Context& context, QObject* parent = nullptr);

    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ui::BusyIndicator bi;
    cvl::ui::Picture camUrl;
    cvl::ui::GestureTarget camUrlGestures;  // the gestures made on camUrl

    // "normal", or "unsupported" when the device delivers no gestures: camUrl is then not on
    // the screen.
    QString currentState() const { return currentState_; }

    // Creation complete, in this order.
    void view_creationCompleteHandler();
    void init();
    void img_httpStatus(int status);
    void onPan(const cvl::ui::GestureEvent& event);
    void onZoom(const cvl::ui::GestureEvent& event);
    void onSwipe(const cvl::ui::GestureEvent& event);
    void list2_creationCompleteHandler();
    void list2_changeHandler();

    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::Picture* picture() { return &camUrl; }
    cvl::ui::GestureTarget* gestures() { return &camUrlGestures; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }

signals:
    void currentStateChanged();

protected:
    void onContentCreated(QQuickItem*) override { creationComplete(); }
    void onActivate() override { creationComplete(); }  // a screen shown without a layout

private:
    void creationComplete();
    void setCurrentState(const QString& state);

    QString currentState_ = QStringLiteral("normal");
    bool complete_ = false;
};
