#pragma once
// "Live Cameras": the cameras of the camera service, each with its thumbnail, name and
// subtitle, a short text about them and a button to the guide's store page. A chosen camera
// leads to its picture.
#include <QString>

#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/webcamsservice/WebCamsService.h"

class resortcams : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* resortList READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)
    Q_PROPERTY(QString htmlTextAsHTML MEMBER htmlTextAsHTML CONSTANT)

public:
    static constexpr const char* storeLink = "market://details?id=air.com.tallowmark.roamcoast";

    explicit resortcams(const Context& context, QObject* parent = nullptr);

    cvl::Responder getAllWeb_CamsResult;
    QString htmlTextAsHTML;
    cvl::WebCamsService webCamsService;
    cvl::ui::ListControl resortList;
    cvl::ui::BusyIndicator bi;
    cvl::ui::ScreenContent elements;  // resortList, bi, richTxt and storeButton stand in the layout

    void resortList_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void myList_changeHandler();
    // storeButton: the guide's page in the app store.
    Q_INVOKABLE void clickHandler();

    cvl::ui::ListControl* listControl() { return &resortList; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
