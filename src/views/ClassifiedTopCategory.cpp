/*
 * Wires the category list, the sponsored list and the busy indicator together and reacts to their
 * signals. The category call goes out when its list reports creation; the result reaches the list
 * through follow and removes the busy indicator. Choosing a row opens the next view, while the
 * sponsored list's steps are passed on to its own object.
 */
#include "views/ClassifiedTopCategory.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/classifiedRows.h"

ClassifiedTopCategory::ClassifiedTopCategory(const Context& context, QObject* parent)
    : Screen(context, parent), sponsored(std::make_unique<ClassifiedTopCategorySponsorRow>()),
      list(std::make_unique<ClassifiedTopCategoryRow>()) {
    setTitle(QStringLiteral("Classified's"));
    // Listening starts in the constructor, before list_creationCompleteHandler can send the call,
    // so no result is missed.
    getAllClassifiedCategoryResult.addResultListener(
        [this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getAllClassifiedCategoryResult);
    for (QObject* element : {static_cast<QObject*>(&list), static_cast<QObject*>(&sponsored.list2),
                             static_cast<QObject*>(&bi)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this,
            &ClassifiedTopCategory::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &ClassifiedTopCategory::list_changeHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this,
            &ClassifiedTopCategory::events_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &ClassifiedTopCategory::sponsor_changeHandler);
}

void ClassifiedTopCategory::list_creationCompleteHandler() {
    // The token of the first call stays set, so a repeated creationComplete sends nothing.
    if (getAllClassifiedCategoryResult.token()) return;  // one call per instance
    getAllClassifiedCategoryResult.setToken(classifiedTopCategoryService.getAllClassifiedCategory());
}

void ClassifiedTopCategory::events_creationCompleteHandler() { sponsored.creationStep(); }

void ClassifiedTopCategory::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void ClassifiedTopCategory::list_changeHandler() {
    // Both are needed: a change can leave no item selected, and the screen may have no navigator.
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("classifiedCategorys"), cvl::Value(item));
}

void ClassifiedTopCategory::sponsor_changeHandler() { sponsored.selectionStep(*this); }
