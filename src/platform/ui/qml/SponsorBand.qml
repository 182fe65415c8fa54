import QtQuick

// A compact band for a sponsored list: as high as its rows up to `maximumHeight`, and
// nothing while it has no rows.
Rectangle {
    id: band
    required property QtObject control
    property real density: 1
    property real maximumHeight: 200

    height: control.count > 0 ? Math.min(maximumHeight, view.contentHeight + topRule.height) : 0
    color: "#efe6d2"
    clip: true

    Rectangle {
        id: topRule
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: Math.max(2, Math.round(2 * band.density))
        color: "#b8a47a"
    }

    RecordList {
        id: view
        objectName: "sponsorList"
        control: band.control
        density: band.density
        anchors { left: parent.left; right: parent.right; top: topRule.bottom; bottom: parent.bottom }
    }
}
