/*
 * Loads the deals when the list reports creationComplete, takes the busy indicator away when the
 * result arrives, and pushes the detail screen for a selected deal.
 */
#include "views/dealsList.h"

#include "platform/ui/ScreenNavigator.h"
#include "views/eventRows.h"

dealsList::dealsList(const Context& context, QObject* parent)
    : Screen(context, parent), list(std::make_unique<dealsListRow>()) {
    setTitle(QStringLiteral("New Deals"));
    // The listener and the list are attached before any request exists, so both are in place when
    // the answer comes.
    getAllPromotionResult.addResultListener(
        [this](const cvl::Value& result) { getListResult_resultHandler(result); });
    list.follow(getAllPromotionResult);
    for (QObject* element :
         {static_cast<QObject*>(&list), static_cast<QObject*>(&bi), static_cast<QObject*>(&theBox)})
        elements.addElement(element);

    connect(&list, &cvl::ui::ListControl::creationComplete, this, &dealsList::list_creationCompleteHandler);
    connect(&list, &cvl::ui::ListControl::change, this, &dealsList::list_changeHandler);
}

void dealsList::list_creationCompleteHandler() {
    if (getAllPromotionResult.token()) return;  // one call per instance
    getAllPromotionResult.setToken(promotionService.getAllPromotion());
}

void dealsList::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void dealsList::list_changeHandler() {
    // A null selection, or a screen without a navigator, pushes nothing. The whole record travels
    // along, so dealsDisplay needs no request for it here.
    if (const cvl::RecordPtr item = list.selectedItem(); item && navigator())
        navigator()->pushView(QStringLiteral("dealsDisplay"), cvl::Value(item));
}
