#pragma once
// "Trail Maps": the town's trail maps from a fixed list; a chosen map shows large in viewMap.
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"

class listTrailMaps : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* mapList READ mapListControl CONSTANT)

public:
    explicit listTrailMaps(const Context& context, QObject* parent = nullptr);

    // The maps in their order, as new TrailMapItem records.
    static cvl::Value trailMaps();

    const cvl::Value my_m_list;
    cvl::ui::ListControl mapList;

    // Pushes viewMap with the selected item.
    void myList_changeHandler();

    cvl::ui::ListControl* mapListControl() { return &mapList; }
};
