#pragma once
// The ads of the chosen second-level category with their photos and prices, and a fixed text
// as the last element once they have come.
#include "platform/remoting/Responder.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenContent.h"
#include "platform/ui/TextArea.h"
#include "services/classifiedresultservice/ClassifiedResultService.h"

class classifiedListings : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* list READ listControl CONSTANT)
    Q_PROPERTY(cvl::ui::BusyIndicator* bi READ busyIndicator CONSTANT)
    Q_PROPERTY(cvl::ui::TextArea* theBox READ textBox CONSTANT)
    Q_PROPERTY(cvl::ui::ScreenContent* screenContent READ screenContent CONSTANT)

public:
    // Pushed with the chosen second-level category, a ClasifiedCatagoriesSecoundLevel.
    explicit classifiedListings(const Context& context, QObject* parent = nullptr);

    cvl::ClassifiedResultService classifiedResultService;
    cvl::Responder getClassifiedByIDResult;
    cvl::ui::ListControl list;
    cvl::ui::BusyIndicator bi;
    cvl::ui::TextArea theBox;
    cvl::ui::ScreenContent elements;  // list, bi, theBox

    void list_creationCompleteHandler();
    void getListResult_resultHandler(const cvl::Value& result);
    void list_changeHandler();

    cvl::ui::ListControl* listControl() { return &list; }
    cvl::ui::BusyIndicator* busyIndicator() { return &bi; }
    cvl::ui::TextArea* textBox() { return &theBox; }
    cvl::ui::ScreenContent* screenContent() { return &elements; }
};
