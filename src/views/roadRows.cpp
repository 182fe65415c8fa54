#include "views/roadRows.h"

#include "views/rows.h"

listTrailMapsRow::listTrailMapsRow() {
    labelField = "mapName";
    iconField = "mapTumb";
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}

highwaylistRow::highwaylistRow() {
    labelField = "highway";
    iconField = "thumb";
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}
