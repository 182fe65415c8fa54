/*
 * Requests the ads of the category it was pushed with and swaps the screen's elements around that
 * call. While the call runs the list and the busy indicator are present; the result takes the
 * indicator away and brings the fixed text back. Selecting an ad pushes its detail screen with the
 * record itself.
 */
#include "views/classifiedListings.h"

#include "platform/ui/ScreenNavigator.h"
#include "valueObjects/ClasifiedCatagoriesSecoundLevel.h"
#include "views/classifiedRows.h"

classifiedListings::classifiedListings(const Context& context, QObject* parent)
    : Screen(context, parent), list(std::make_unique<classifiedListingsRow>()) {
    theBox.setEditable(false);
    theBox.setText(QStringLiteral(
        "Selling a boat, a cabin or a snowmobile? Place your classified ad in the Cindervale Lake "
        "guide. Call us at (555) 014-2290."));
    getClassifiedByIDResult.addResultListener([this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getClassifiedByIDResult);
    for (QObject* element : {static_cast<QObject*>(&list), static_cast<QObject*>(&bi), static_cast<QObject*>(&theBox)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &classifiedListings::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &classifiedListings::list_changeHandler);
}

void classifiedListings::list_creationCompleteHandler() {
    if (getClassifiedByIDResult.token()) return;  // one call per instance
    // Must stay below the token check: a repeated creationComplete after the result would
    // otherwise take the text away again.
    elements.removeElement(&theBox);
    const auto* record = data().get<cvl::RecordPtr>();
    // Missing data or a record of another type gives null here, and the id sent is then 0.
    const auto chosen = record ? std::dynamic_pointer_cast<cvl::ClasifiedCatagoriesSecoundLevel>(*record) : nullptr;
    const cvl::Value id(chosen ? chosen->id() : 0);
    // The one id fills all five arguments.
    getClassifiedByIDResult.setToken(classifiedResultService.getClassifiedByID(id, id, id, id, id));
}

void classifiedListings::getListResult_resultHandler(const cvl::Value&) {
    elements.removeElement(&bi);
    // Adding it again, after its removal at creation, is what puts the text last.
    elements.addElement(&theBox);
}

void classifiedListings::list_changeHandler() {
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("classifiedDisplay"), cvl::Value(item));
}
