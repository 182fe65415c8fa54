/*
 * Names the record properties and sizes that a camera row is drawn from.
 */
#include "views/cameraRows.h"

resortcamsRow::resortcamsRow() {
    labelField = "Title";
    iconField = "thumb_url";
    iconWidth = 100;
    iconHeight = 100;
    messageField = "sub_title";
    decorator = "assets/icons/rightarrow.gif";
}
