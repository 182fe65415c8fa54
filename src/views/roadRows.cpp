#include "views/roadRows.h"

#include "views/rows.h"

listTrailMapsRow::listTrailMapsRow() {
    labelField = "mapName";
    iconField = "mapTumb";
    iconWidth = iconSize;
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}

highwaylistRow::highwaylistRow() {
    labelField = "highway";
    iconField = "thumb";
    iconWidth = iconSize;
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}
