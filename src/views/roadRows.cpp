/*
 * Binds the trail-map and highway rows to their items by property name, so each string must match
 * the tables in roadRows.h exactly, mapTumb included.
 */
#include "views/roadRows.h"

#include "views/rows.h"

listTrailMapsRow::listTrailMapsRow() {
    labelField = "mapName";
    iconField = "mapTumb";
    iconFieldNamesAssets = true;  // the app's own thumbnails
    iconWidth = iconSize;
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}

highwaylistRow::highwaylistRow() {
    labelField = "highway";
    iconField = "thumb";
    iconFieldNamesAssets = true;
    iconWidth = iconSize;
    iconHeight = iconSize;
    messageField = "subtitle";
    decorator = rightArrowDecorator;
}
