#pragma once
// "Map View": one trail map's large picture on black, moved by pans and scaled by zooms made
// on it, above the sponsored listings. Pushed with the chosen trail-map item.
#include "views/panZoomPictureScreen.h"

class viewMap : public cvl::ui::PanZoomPictureScreen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::Picture* maplardge READ picture CONSTANT)
    Q_PROPERTY(cvl::ui::GestureTarget* maplardgeGestures READ gestures CONSTANT)

public:
    explicit viewMap(const Context& context, QObject* parent = nullptr);

    cvl::ui::Picture maplardge;
    cvl::ui::GestureTarget maplardgeGestures;  // the gestures made on maplardge

    // currentState: the picture shows in both states.

    // Creation complete, in this order: i_creationCompleteHandler, then init.
    void i_creationCompleteHandler() { showPicture(); }  // maplardge's source from the pushed record's maplardge

    cvl::ui::Picture* picture() override { return &maplardge; }
    cvl::ui::GestureTarget* gestures() override { return &maplardgeGestures; }
};
