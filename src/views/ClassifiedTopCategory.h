/*
 * Holds the screen's services, controls and handlers as direct members, so they live exactly as
 * long as the screen. The properties hand out pointers to those members, and the handlers are the
 * targets of the connections made in the constructor.
 */
#pragma once
// "Classified's": the top classified categories beside the sponsored list. A chosen category
// leads to its second-level categories, a chosen sponsored listing to its details.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/classifiedtopcategoryservice/ClassifiedTopCategoryService.h"
#include "views/SponsoredList.h"

class ClassifiedTopCategory : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    explicit ClassifiedTopCategory(const Context& context, QObject* parent = nullptr);

    cvl::ClassifiedTopCategoryService classifiedTopCategoryService;
    // Carries the token of the category call, which also marks that the call was made, and passes
    // the result to its listeners.
    cvl::Responder getAllClassifiedCategoryResult;
    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    // Declared after the controls it is given pointers to, so it is destroyed before them; keep it
    // last when adding members.
    cvl::ui::ScreenContent elements;  // list, list2, bi

    void list_creationCompleteHandler();
    void events_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();
    void sponsor_changeHandler();

    // The address of a member does not change during the screen's life, which is what CONSTANT on
    // the property promises.
    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
