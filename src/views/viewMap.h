#pragma once
// "Map View": one trail map's large picture on black, moved by pans and scaled by zooms made
// on it, above the sponsored listings. Pushed with the chosen trail-map item.
#include <QString>

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Screen.h"
#include "views/SponsoredList.h"

class viewMap : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::Picture* maplardge READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::GestureTarget* maplardgeGestures READ gestures CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)

public:
    static constexpr unsigned backgroundRgb = 0x000000;
    static constexpr double panFactor = 3;

    explicit viewMap(const Context& context, QObject* parent = nullptr);

    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ui::BusyIndicator bi;
    cvl::ui::Picture maplardge;
    cvl::ui::GestureTarget maplardgeGestures;  // the gestures made on maplardge

    // "normal", or "unsupported" when the device delivers no gestures; the picture shows in both.
    QString currentState() const { return currentState_; }

    // Creation complete, in this order.
    void i_creationCompleteHandler();
    void init();
    void img_httpStatus(int status);
    void onPan(const cvl::ui::GestureEvent& event);
    void onZoom(const cvl::ui::GestureEvent& event);
    void onSwipe(const cvl::ui::GestureEvent& event);
    void list2_creationCompleteHandler();
    void list2_changeHandler();

    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::Picture* picture() { return &maplardge; }
    cvl::ui::GestureTarget* gestures() { return &maplardgeGestures; }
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
