import QtQuick

// Draws a homeButtons skin: its content elements in order, the first lowest. The label element
// is in every state's content and stays; the two rectangles are made while the content has them.
Item {
    id: root
    property QtObject skin
    property url icon           // drawn above the caption, part of the label element
    property url smallIcon      // the icon at half its size, drawn instead at densities up to 1
    property real density: 1
    readonly property var content: skin ? skin.content : []

    implicitWidth: Math.max(skin ? skin.minWidth * density : 0, caption.implicitWidth)
    implicitHeight: Math.max(skin ? skin.minHeight * density : 0, caption.implicitHeight)
    opacity: skin ? skin.opacity : 1

    Repeater {
        model: root.content.filter(name => name !== "labelDisplay")
        delegate: Rectangle {
            required property string modelData
            readonly property bool frame: modelData === "hldownstroke2"
            objectName: modelData
            z: root.content.indexOf(modelData)
            anchors.fill: parent
            // hldownstroke1: the pressed fill; hldownstroke2: the pressed frame over its edge
            radius: Math.round((frame ? 15 : 18) * root.density)
            color: frame ? "transparent" : "#2a245a7c"
            border.color: "#245a7c"
            border.width: frame ? Math.max(1, Math.round(2 * root.density)) : 0
        }
    }

    Item {
        objectName: "labelDisplay"
        z: root.content.indexOf("labelDisplay")
        visible: z >= 0
        anchors.fill: parent

        Image {
            objectName: "iconDisplay"
            visible: root.icon.toString() !== ""
            readonly property bool small: root.density <= 1 && root.smallIcon.toString() !== ""
            source: small ? root.smallIcon : root.icon
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: caption.top
            anchors.bottomMargin: Math.round(8 * root.density)
            width: Math.round(Math.min(96 * root.density, parent.height - caption.height - 24 * root.density))
            height: width
            sourceSize: small ? Qt.size(96, 96) : Qt.size(192, 192)
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
        }
        Text {
            id: caption
            objectName: "captionText"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Math.round(10 * root.density)
            width: parent.width - Math.round(8 * root.density)
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            text: root.skin ? root.skin.label : ""
            color: "#2e3438"
            font.pixelSize: Math.round(18 * root.density)
            font.bold: true
        }
    }
}
