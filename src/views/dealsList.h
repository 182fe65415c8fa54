/*
 * Ties one service request to a list and a busy indicator. The responder sits between them: the
 * service's token is stored in it, the list follows it, and the screen listens to it for the
 * result.
 */
#pragma once
// "New Deals": the town's deals with their discounts or values. A chosen deal leads to its
// own screen.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "platform/ui/TextArea.h"
#include "services/promotionservice/PromotionService.h"

class dealsList : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::TextArea* theBox READ textBox CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    explicit dealsList(const Context& context, QObject* parent = nullptr);

    // Its token also marks that the request was made: once it is set, list_creationCompleteHandler
    // returns early.
    cvl::Responder getAllPromotionResult;
    cvl::PromotionService promotionService;
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    cvl::ui::TextArea theBox;
    // Declared after the controls whose pointers it is given, so it is destroyed before them. Keep
    // that order when adding members.
    cvl::ui::ScreenContent elements;  // list, bi, theBox

    void list_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();

    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::TextArea* textBox() { return &theBox; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
