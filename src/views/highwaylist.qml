import QtQuick
import Cindervale.Ui

// The highways fill the screen, one row per highway with its thumbnail.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1

    RecordList {
        objectName: "resortList"
        control: root.screen.resortList
        density: root.density
        anchors.fill: parent
    }
}
