#pragma once
// "Highway Conditions": one highway's conditions page in a web view below its two labels,
// above the sponsored listings. The screen has one web view for its life: attached and
// loaded at each activation, disposed of when the screen is about to be removed.
#include <QPointer>
#include <QRect>

#include "platform/ui/Label.h"
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"
#include "platform/ui/StageWebView.h"
#include "views/SponsoredList.h"

class highwayconditions : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Label* highway READ highwayLabel CONSTANT)
    Q_PROPERTY(cvl::ui::Label* urlAddress READ urlAddressLabel CONSTANT)
    Q_PROPERTY(cvl::ui::ListControl* list2 READ list2Control CONSTANT)

public:
    static constexpr int viewPortLeft = 20;
    static constexpr int viewPortTop = 250;
    static constexpr int viewPortHeight = 250;

    // Pushed with the chosen highway item.
    explicit highwayconditions(const Context& context, QObject* parent = nullptr);

    QPointer<cvl::ui::StageWebView> webView;  // null once disposed of
    SponsoredList sponsored;                  // getAllListingResult, listingAdService, list2
    cvl::ui::Label highway;
    cvl::ui::Label urlAddress;

    // The web view's rectangle on a stage of that width and density scale: the offsets and the
    // height are at the layout's density, the width is the stage's.
    static QRect viewPortFor(int stageWidth, double densityScale = 1.0);

    void view1_viewActivateHandler();
    void onURLChange(const QString& location);
    void onRemove();
    void list2_creationCompleteHandler();
    void list2_changeHandler();

    cvl::ui::Label* highwayLabel() { return &highway; }
    cvl::ui::Label* urlAddressLabel() { return &urlAddress; }
    cvl::ui::ListControl* list2Control() { return &sponsored.list2; }
};
