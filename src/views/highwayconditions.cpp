/*
 * Shows the chosen highway's page in a web view laid over the screen. The constructor copies name
 * and address from the pushed record into labels, and the address label is then what gets loaded.
 * Activation attaches the view to the stage, places it and loads the page; the removing signal
 * disposes of it. The sponsored list's events are handed on to SponsoredList.
 */
#include "views/highwayconditions.h"

#include "platform/ui/Stage.h"

namespace {

// No record, a null record, an unknown field and a field without text all end in an empty string.
QString itemText(const cvl::Value& data, std::string_view field) {
    const auto* record = data.get<cvl::RecordPtr>();
    if (!record || !*record) return {};
    const int index = (*record)->propertyIndex(field);
    if (index < 0) return {};
    const auto text = (*record)->readProperty(static_cast<std::size_t>(index)).optionalText();
    return text ? QString::fromStdString(*text) : QString();
}

}  // namespace

highwayconditions::highwayconditions(const Context& context, QObject* parent)
    : Screen(context, parent), webView(new cvl::ui::StageWebView(this)),
      sponsored(std::make_unique<highwayconditionsSponsorRow>()) {
    setTitle(QStringLiteral("Highway Conditions"));
    highway.setText(itemText(data(), "highway"));
    urlAddress.setText(itemText(data(), "conditionsUrl"));

    connect(this, &Screen::viewActivate, this, &highwayconditions::view1_viewActivateHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::creationComplete, this,
            &highwayconditions::list2_creationCompleteHandler);
    connect(&sponsored.list2, &cvl::ui::ListControl::change, this, &highwayconditions::list2_changeHandler);
}

// A stage 480 wide at density 1.5 gives left 30, top 375, width 480 and height 375.
QRect highwayconditions::viewPortFor(int stageWidth, double densityScale) {
    return {qRound(viewPortLeft * densityScale), qRound(viewPortTop * densityScale), stageWidth,
            qRound(viewPortHeight * densityScale)};
}

void highwayconditions::view1_viewActivateHandler() {
    // Null after onRemove, so a later activation does nothing.
    if (!webView) return;
    cvl::ui::Stage* s = stage();
    webView->setStage(s);
    webView->setViewPort(s ? viewPortFor(s->stageWidth(), s->densityScale()) : viewPortFor(0));
    // UniqueConnection keeps repeated activations from connecting the slot twice. Connecting
    // before loadURL lets the first load's location change arrive too.
    connect(webView, &cvl::ui::StageWebView::locationChange, this, &highwayconditions::onURLChange,
            Qt::UniqueConnection);
    webView->loadURL(urlAddress.text());
    connect(this, &Screen::removing, this, &highwayconditions::onRemove, Qt::UniqueConnection);
}

void highwayconditions::onURLChange(const QString&) {}

void highwayconditions::onRemove() {
    // The member is cleared before dispose() runs, so code called back from there already sees
    // null, and a second onRemove has nothing left to do.
    if (cvl::ui::StageWebView* view = webView) {
        webView = nullptr;
        view->dispose();
    }
}

void highwayconditions::list2_creationCompleteHandler() { sponsored.creationStep(); }

void highwayconditions::list2_changeHandler() { sponsored.selectionStep(*this); }
