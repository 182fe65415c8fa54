#pragma once
// A screen that shows one web page in a web view over the stage. At every activation it makes
// a new web view, attaches it, loads the screen's page and places it; on every layout pass it
// places it again; at every deactivation it detaches it and disposes of it.
#include <QPointer>
#include <QRect>
#include <QSize>

#include "platform/ui/Screen.h"
#include "platform/ui/StageWebView.h"

namespace cvl::ui {

class WebPageScreen : public Screen {
    Q_OBJECT
public:
    using Screen::Screen;
    ~WebPageScreen() override;

    // The web view of the current activation; null before the first and after each deactivation.
    StageWebView* myWebView() const { return myWebView_; }

protected:
    // Called at each activation, before the page is loaded: takes the pushed value again.
    virtual void takeData() = 0;
    // The address the web view loads.
    virtual QString pageAddress() const = 0;
    // The web view's rectangle for a stage of the given size and density scale, in stage pixels.
    virtual QRect viewPortFor(const QSize& stageSize, double densityScale) const = 0;

    void onActivate() override;
    void onDeactivate() override;
    void onRemoving() override;
    void onLayout(const QSizeF& stageSize) override;

private:
    void dropWebView();

    QPointer<StageWebView> myWebView_;
};

}  // namespace cvl::ui
