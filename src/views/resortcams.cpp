/*
 * Lists the cameras and opens the chosen one on the livecams screen. Once the list is created, one
 * service call is made and its token set on getAllWeb_CamsResult; the list follows that responder
 * for its rows, while the result handler takes the busy indicator away.
 */
#include "views/resortcams.h"

#include "platform/ui/ScreenNavigator.h"
#include "platform/ui/navigateToURL.h"
#include "views/cameraRows.h"

namespace {

const char* const aboutTheCameras =
    "<p><b>Cindervale Lake, live.</b> Look in on the harbour, the beach and the ski hill before "
    "you head out. The pictures refresh through the day.</p>"
    "<p>Get the guide on your phone from the store.</p>";

}  // namespace

resortcams::resortcams(const Context& context, QObject* parent)
    : Screen(context, parent), htmlTextAsHTML(QString::fromUtf8(aboutTheCameras)),
      resortList(std::make_unique<resortcamsRow>()) {
    setTitle(QStringLiteral("Live Cameras"));
    // The lambda holds this, which stays valid because the responder is a member of the same
    // screen.
    getAllWeb_CamsResult.addResultListener([this](const cvl::Value& result) { getListResult_resultHandler(result); });
    resortList.follow(getAllWeb_CamsResult);
    elements.addElement(&resortList);
    elements.addElement(&bi);

    connect(&resortList, &cvl::ui::ListControl::creationComplete, this,
            &resortcams::resortList_creationCompleteHandler);
    connect(&resortList, &cvl::ui::ListControl::change, this, &resortcams::myList_changeHandler);
}

void resortcams::resortList_creationCompleteHandler() {
    // The token doubles as the mark that the call was made, so a repeated creationComplete does
    // not load again.
    if (getAllWeb_CamsResult.token()) return;  // one call per instance
    getAllWeb_CamsResult.setToken(webCamsService.getAllWeb_Cams());
}

void resortcams::getListResult_resultHandler(const cvl::Value&) { elements.removeElement(&bi); }

void resortcams::myList_changeHandler() {
    // The whole record is passed on, since livecams reads its big_url from it.
    if (const cvl::RecordPtr camera = resortList.selectedItem(); camera && navigator())
        navigator()->pushView(QStringLiteral("livecams"), cvl::Value(camera));
}

void resortcams::clickHandler() { cvl::ui::navigateToURL(QString::fromLatin1(storeLink), QStringLiteral("_self")); }
