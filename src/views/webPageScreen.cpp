/*
 * Keeps at most one web view per screen: activation makes and places it, layout places it again,
 * and deactivation, removal and destruction all go through dropWebView(), which does nothing when
 * the view is already gone.
 */
#include "views/webPageScreen.h"

#include "platform/ui/Stage.h"

namespace cvl::ui {

WebPageScreen::~WebPageScreen() { dropWebView(); }

void WebPageScreen::onActivate() {
    takeData();
    dropWebView();  // never two at once
    myWebView_ = new StageWebView(this);
    myWebView_->setStage(stage());
    myWebView_->loadURL(pageAddress());
    if (Stage* s = stage()) myWebView_->setViewPort(viewPortFor(s->size(), s->densityScale()));
}

void WebPageScreen::onLayout(const QSizeF& stageSize) {
    if (!myWebView_) return;
    const Stage* s = stage();
    myWebView_->setViewPort(viewPortFor(stageSize.toSize(), s ? s->densityScale() : 1.0));
}

void WebPageScreen::onDeactivate() { dropWebView(); }

void WebPageScreen::onRemoving() { dropWebView(); }

void WebPageScreen::dropWebView() {
    if (StageWebView* view = myWebView_) {
        // Cleared before the calls on the view, so a nested call finds null and returns.
        myWebView_ = nullptr;
        view->setStage(nullptr);
        view->dispose();
    }
}

}  // namespace cvl::ui
