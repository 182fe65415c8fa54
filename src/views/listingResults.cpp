/*
 * Fetches the listings of the pushed sub-category and opens the chosen one. The list's
 * creationComplete starts the service call, whose token goes to getListingByIDResult; the list
 * follows that responder, and the result handler swaps the busy indicator for the text box. A
 * selection pushes its record to listingDisplay.
 */
#include "views/listingResults.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/rows.h"
#include "valueObjects/ListingCategory.h"

namespace {

// Null when the data holds no record, a null one or one of another type, so callers must test it.
std::shared_ptr<cvl::ListingCategory> subCategory(const cvl::Value& data) {
    const auto* record = data.get<cvl::RecordPtr>();
    return record ? std::dynamic_pointer_cast<cvl::ListingCategory>(*record) : nullptr;
}

}  // namespace

listingResults::listingResults(const Context& context, QObject* parent)
    : Screen(context, parent), list(std::make_unique<listingResultsRow>()) {
    // No fixed title: the chosen sub-category's name.
    if (const auto chosen = subCategory(data()))
        setTitle(QString::fromStdString(chosen->title1().value_or(std::string())));
    setBackgroundColor(QColor::fromRgb(backgroundRgb));
    theBox.setEditable(false);
    theBox.setText(QStringLiteral(
        "Your business missing from the guide? List it with the Cindervale Lake guide and reach "
        "every visitor to the lake. Call us at (555) 014-2290."));
    getListingByIDResult.addResultListener([this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getListingByIDResult);
    for (QObject* element : {static_cast<QObject*>(&list), static_cast<QObject*>(&bi), static_cast<QObject*>(&theBox)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &listingResults::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &listingResults::list_changeHandler);
}

void listingResults::list_creationCompleteHandler() {
    if (getListingByIDResult.token()) return;  // one call per instance
    // The constructor added the box; it stays out while the call runs and comes back with the
    // result.
    elements.removeElement(&theBox);
    const auto chosen = subCategory(data());
    // Without a sub-category the call still goes out, with id 0.
    getListingByIDResult.setToken(listingResultService.getListingByID(chosen ? chosen->id() : 0));
}

void listingResults::getListResult_resultHandler(const cvl::Value&) {
    elements.removeElement(&bi);
    elements.addElement(&theBox);
}

void listingResults::list_changeHandler() {
    // Without a selected record or a navigator the change is ignored.
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("listingDisplay"), cvl::Value(item));
}
