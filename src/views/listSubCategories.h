#pragma once
// The sub-categories of the chosen category beside the sponsored list. Its title is the
// chosen category's name. A chosen sub-category leads to its listings.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/listingcategoryservice1/ListingCategoryService1.h"
#include "views/SponsoredList.h"

class listSubCategories : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    // Pushed with the chosen ListingCategory.
    explicit listSubCategories(const Context& context, QObject* parent = nullptr);

    cvl::Responder getListingCategoryByIDResult;
    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    cvl::ListingCategoryService1 listingCategoryService1;
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    cvl::ui::ScreenContent elements;  // list2, list, bi

    void list_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();
    void list2_creationCompleteHandler();
    void list2_changeHandler();

    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
