#pragma once
// The row of the camera list.
#include "platform/ui/RowRenderer.h"

class resortcamsRow : public cvl::ui::RowRenderer {
public:
    resortcamsRow();
};
