/*
 * Loads the sub-categories of the category the screen was pushed with and shows them with the
 * sponsored listings. Each of the two lists starts its own loading when it reports
 * creationComplete. The category result removes the busy indicator, whatever the state of the
 * sponsored list. A selection in the main list pushes listingResults, while one in the sponsored
 * list goes to SponsoredList.
 */
#include "views/listSubCategories.h"

#include "platform/ui/ScreenNavigator.h"
#include "valueObjects/ListingCategory.h"

namespace {

// Null when the data holds no record, a null one or one that is not a ListingCategory. Otherwise
// the returned pointer shares ownership of the record.
std::shared_ptr<cvl::ListingCategory> category(const cvl::Value& data) {
    const auto* record = data.get<cvl::RecordPtr>();
    return record ? std::dynamic_pointer_cast<cvl::ListingCategory>(*record) : nullptr;
}

}  // namespace

listSubCategories::listSubCategories(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<listSubCategoriesSponsorRow>()),
      list(std::make_unique<listSubCategoriesRow>()) {
    // No fixed title: the chosen category's name.
    if (const auto chosen = category(data()))
        setTitle(QString::fromStdString(chosen->title1().value_or(std::string())));
    // Listener and list are attached before the request goes out in list_creationCompleteHandler,
    // so neither can miss the answer.
    getListingCategoryByIDResult.addResultListener(
        [this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getListingCategoryByIDResult);
    for (QObject* element : {static_cast<QObject*>(&sponsored.list2), static_cast<QObject*>(&list),
                             static_cast<QObject*>(&bi)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &listSubCategories::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &listSubCategories::list_changeHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this,
            &listSubCategories::list2_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &listSubCategories::list2_changeHandler);
}

void listSubCategories::list_creationCompleteHandler() {
    if (getListingCategoryByIDResult.token()) return;  // one call per instance
    const auto chosen = category(data());
    // The request is sent even without a category, then with id 0.
    getListingCategoryByIDResult.setToken(
        listingCategoryService1.getListingCategoryByID(chosen ? chosen->root_id() : 0));
}

// The indicator only leaves the screen content; it stays a member, so the pointer behind the bi
// property remains valid.
void listSubCategories::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void listSubCategories::list_changeHandler() {
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("listingResults"), cvl::Value(item));
}

void listSubCategories::list2_creationCompleteHandler() { sponsored.creationStep(); }

void listSubCategories::list2_changeHandler() { sponsored.selectionStep(*this); }
