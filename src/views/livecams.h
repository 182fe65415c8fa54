#pragma once
// "Live Cams": one camera's large picture on black, moved by pans and scaled by zooms made
// on it, beside the sponsored listings. Pushed with the chosen camera.
#include "views/panZoomPictureScreen.h"

class livecams : public cvl::ui::PanZoomPictureScreen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* camUrl READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::GestureTarget* camUrlGestures READ gestures CONSTANT)

public:
    explicit livecams(const Context& context, QObject* parent = nullptr);

    cvl::ui::Picture camUrl;
    cvl::ui::GestureTarget camUrlGestures;  // the gestures made on camUrl

    // currentState: "unsupported" takes camUrl off the screen.

    // Creation complete, in this order: view_creationCompleteHandler, then init.
    void view_creationCompleteHandler() { showPicture(); }  // camUrl's source from the pushed record's big_url

    cvl::ui::Picture* picture() override { return &camUrl; }
    cvl::ui::GestureTarget* gestures() override { return &camUrlGestures; }
};
