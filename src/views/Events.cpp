/*
 * Runs two independent loads, one for the events and one for the sponsored records, and fills each
 * list from the responder it follows. The creation signals start the calls, the results bring the
 * rows, and a selection pushes the next screen. The busy indicator is tied to the events call
 * alone.
 */
#include "views/Events.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/eventRows.h"

Events::Events(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<EventsSponsorRow>()),
      list_events(std::make_unique<EventsRow>()) {
    setTitle(QStringLiteral("Events"));
    getAllEventResult.addResultListener([this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list_events.follow(getAllEventResult);
    for (QObject* element : {static_cast<QObject*>(&list_events), static_cast<QObject*>(&sponsored.list2),
                             static_cast<QObject*>(&bi)})
        elements.addElement(element);

    connect(&list_events, &cvl::ui::ListControl::creationComplete, this, &Events::events_creationCompleteHandler);
    connect(&list_events, &cvl::ui::ListControl::change, this, &Events::events_changeHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this, &Events::sponsor_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &Events::sponsor_changeHandler);
}

void Events::events_creationCompleteHandler() { sponsored.creationStep(); }

void Events::sponsor_creationCompleteHandler() {
    // The stored token doubles as the "already called" flag, so a repeated creationComplete sends
    // no second request.
    if (getAllEventResult.token()) return;  // one call per instance
    getAllEventResult.setToken(eventService.getAllEvent());
}

// The value goes unread, as list_events follows the same responder for its rows.
void Events::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

// An empty selection, or a screen without a navigator, pushes nothing.
void Events::events_changeHandler() {
    if (const cvl::RecordPtr item = list_events.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("EventDisplay"), cvl::Value(item));
}

void Events::sponsor_changeHandler() { sponsored.selectionStep(*this); }
