#pragma once
// "Highway List": the highways around the lake from a fixed list; a chosen highway shows its
// conditions page in highwayconditions.
#include "platform/ui/ListControl.h"
#include "platform/ui/Screen.h"

class highwaylist : public cvl::ui::Screen {
    Q_OBJECT
    Q_PROPERTY(cvl::ui::ListControl* resortList READ resortListControl CONSTANT)

public:
    explicit highwaylist(const Context& context, QObject* parent = nullptr);

    // The highways in their order, as new HighwayItem records.
    static cvl::Value highways();

    const cvl::Value my_r_list;
    cvl::ui::ListControl resortList;

    // Pushes highwayconditions with the selected item.
    void myList_changeHandler();

    cvl::ui::ListControl* resortListControl() { return &resortList; }
};
