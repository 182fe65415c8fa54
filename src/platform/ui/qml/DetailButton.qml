import QtQuick

// A detail screen's action button: a caption on a rounded face that darkens while pressed.
Rectangle {
    id: button
    property string caption
    property real density: 1
    signal clicked()

    implicitHeight: Math.round(48 * density)
    radius: Math.round(8 * density)
    color: area.pressed ? Qt.darker(face, 1.25) : face
    readonly property color face: typeof appStyle !== "undefined" ? appStyle.accentColor : "#245a7c"

    Text {
        anchors.centerIn: parent
        text: button.caption
        color: "white"
        font.pixelSize: Math.round(17 * button.density)
        font.bold: true
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
