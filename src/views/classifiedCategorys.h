#pragma once
// "Classifieds": the second-level categories of the chosen top category beside the sponsored
// list. A chosen category leads to its ads, a chosen sponsored listing to its details.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/classifiedsecoundlevelcategoryservice/ClassifiedSecoundLevelCategoryService.h"
#include "views/SponsoredList.h"

class classifiedCategorys : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    // Pushed with the chosen top category, a ClassifiedCategory.
    explicit classifiedCategorys(const Context& context, QObject* parent = nullptr);

    cvl::ClassifiedSecoundLevelCategoryService classifiedSecoundLevelCategoryService;
    cvl::Responder getClassifiedCategoryByIDResult;
    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    cvl::ui::ScreenContent elements;  // list, list2, bi

    void list_creationCompleteHandler();
    void events_creationCompleteHandler();
    // On the service's own result signal, not the responder's.
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();
    void sponsor_changeHandler();

    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
