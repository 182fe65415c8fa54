#pragma once
// "Events": the town's events with their start dates beside the sponsored list. A chosen
// event leads to its details, a chosen sponsored listing to its details.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/eventservice/EventService.h"
#include "views/SponsoredList.h"

class Events : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list_events READ eventsControl CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    explicit Events(const Context& context, QObject* parent = nullptr);

    cvl::EventService eventService;
    cvl::Responder getAllEventResult;
    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ui::ListControl list_events;
    cvl::ui::BusyIndicator bi;
    cvl::ui::ScreenContent elements;  // list_events, list2, bi

    // The creation steps are crossed: list_events' creation makes the sponsored call,
    // list2's creation the events call.
    void events_creationCompleteHandler();
    void sponsor_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void events_changeHandler();
    void sponsor_changeHandler();

    cvl::ui::ListControl* eventsControl() { return &list_events; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
