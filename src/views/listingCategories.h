/*
 * Combines two independently loaded lists on one screen. The category side is wired here through
 * its own service, responder and busy indicator, while the sponsored side is kept in one
 * SponsoredList member, to which the last two handlers forward.
 */
#pragma once
// "Business": the directory's categories beside the sponsored list. A chosen category leads
// to its sub-categories, a chosen sponsored listing to its details.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "services/cvl_listingcategoryservice/Cvl_ListingCategoryService.h"
#include "views/SponsoredList.h"

class listingCategories : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    explicit listingCategories(const Context& context, QObject* parent = nullptr);

    cvl::Cvl_ListingCategoryService cvl_ListingCategoryService;
    cvl::Responder getAllListingCategoryResult;
    SponsoredList sponsored;  // getAllListingResult, listingAdService, list2
    // Declared after the responder it follows, so it is destroyed first.
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    // Holds pointers to the controls above and must stay below them, so that it is destroyed
    // before they are.
    cvl::ui::ScreenContent elements;  // list2, list, bi

    void list_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();
    // Despite the name, this serves the sponsored list: it runs on the creationComplete of list2.
    void events_creationCompleteHandler();
    void sponsor_changeHandler();

    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
