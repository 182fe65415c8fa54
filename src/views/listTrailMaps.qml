import QtQuick
import Cindervale.Ui

// The trail maps fill the screen, one row per map with its thumbnail.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1

    RecordList {
        objectName: "mapList"
        control: root.screen.mapList
        density: root.density
        anchors.fill: parent
    }
}
