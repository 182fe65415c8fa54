/*
 * Loads the directory's categories and shows them with the sponsored listings. The two lists load
 * independently, each from its own creationComplete signal. A chosen category is pushed whole, so
 * the sub-category screen can take its title and id from the record.
 */
#include "views/listingCategories.h"

#include "platform/ui/ScreenNavigator.h"

listingCategories::listingCategories(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<listingCategoriesSponsorRow>()),
      list(std::make_unique<listingCategoriesRow>()) {
    setTitle(QStringLiteral("Business"));
    getAllListingCategoryResult.addResultListener(
        [this](const cvl::Value& result) { getListResult_resultHandler(result); });
    // The list gets the same responder as the listener above; the result handler therefore leaves
    // the rows alone and only deals with the busy indicator.
    list.follow(getAllListingCategoryResult);
    for (QObject* element : {static_cast<QObject*>(&sponsored.list2), static_cast<QObject*>(&list),
                             static_cast<QObject*>(&bi)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &listingCategories::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &listingCategories::list_changeHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this,
            &listingCategories::events_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &listingCategories::sponsor_changeHandler);
}

void listingCategories::list_creationCompleteHandler() {
    // A stored token means the request has already gone out, so a repeated creationComplete does
    // not load the categories again.
    if (getAllListingCategoryResult.token()) return;  // one call per instance
    getAllListingCategoryResult.setToken(cvl_ListingCategoryService.getAllListingCategory());
}

void listingCategories::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void listingCategories::list_changeHandler() {
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("listSubCategories"), cvl::Value(item));
}

void listingCategories::events_creationCompleteHandler() { sponsored.creationStep(); }

// Passes the screen itself along, since SponsoredList is a separate object that is not given it at
// construction.
void listingCategories::sponsor_changeHandler() { sponsored.selectionStep(*this); }
