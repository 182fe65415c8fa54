/*
 * Loads the subcategories of the category it was pushed with, and beside them the sponsored list.
 * Each list's creationComplete starts its own call, guarded by a token, and the rows come through
 * the responder that the list follows. The busy indicator leaves with the category result, whether
 * or not the sponsored one has come.
 */
#include "views/classifiedCategorys.h"

#include "platform/ui/ScreenNavigator.h"
#include "valueObjects/ClassifiedCategory.h"
#include "views/classifiedRows.h"

classifiedCategorys::classifiedCategorys(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<classifiedCategorysSponsorRow>()),
      list(std::make_unique<classifiedCategorysRow>()) {
    setTitle(QStringLiteral("Classifieds"));
    // Listening on the service means that a result of any call made through it removes the
    // indicator; this screen makes just one.
    classifiedSecoundLevelCategoryService.addResultListener(
        [this](const cvl::PendingCall&, const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getClassifiedCategoryByIDResult);
    for (QObject* element : {static_cast<QObject*>(&list), static_cast<QObject*>(&sponsored.list2),
                             static_cast<QObject*>(&bi)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &classifiedCategorys::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &classifiedCategorys::list_changeHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this,
            &classifiedCategorys::events_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &classifiedCategorys::sponsor_changeHandler);
}

void classifiedCategorys::list_creationCompleteHandler() {
    if (getClassifiedCategoryByIDResult.token()) return;  // one call per instance
    const auto* record = data().get<cvl::RecordPtr>();
    // The cast gives null for a record of another type, and missing data ends the same way: the
    // request then goes out with id 0. A chosen category with id 7 sends 7.
    const auto chosen = record ? std::dynamic_pointer_cast<cvl::ClassifiedCategory>(*record) : nullptr;
    getClassifiedCategoryByIDResult.setToken(
        classifiedSecoundLevelCategoryService.getClassifiedCategoryByID(chosen ? chosen->id() : 0));
}

// Runs on list2's creation, not on that of the category list.
void classifiedCategorys::events_creationCompleteHandler() { sponsored.creationStep(); }

void classifiedCategorys::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void classifiedCategorys::list_changeHandler() {
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("classifiedListings"), cvl::Value(item));
}

void classifiedCategorys::sponsor_changeHandler() { sponsored.selectionStep(*this); }
