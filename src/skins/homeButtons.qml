import QtQuick

// Draws a homeButtons skin: its content elements in order, the first lowest.
Item {
    id: root
    property QtObject skin
    property url icon           // drawn above the caption, part of the label element
    property url smallIcon      // the icon at half its size, drawn instead at densities up to 1
    property real density: 1

    implicitWidth: Math.max(skin ? skin.minWidth * density : 0, measure.implicitWidth)
    implicitHeight: Math.max(skin ? skin.minHeight * density : 0, measure.implicitHeight)
    opacity: skin ? skin.opacity : 1

    Component {
        id: stroke1
        Rectangle {  // the pressed fill
            radius: Math.round(18 * root.density)
            color: "#2a245a7c"
        }
    }
    Component {
        id: stroke2
        Rectangle {  // the pressed frame, a little inside the fill
            anchors.margins: Math.round(3 * root.density)
            radius: Math.round(15 * root.density)
            color: "transparent"
            border.color: "#245a7c"
            border.width: Math.max(1, Math.round(2 * root.density))
        }
    }
    Component {
        id: labelElement
        Item {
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

    Text {  // measures the caption for the implicit size
        id: measure
        visible: false
        text: root.skin ? root.skin.label : ""
        font.pixelSize: Math.round(18 * root.density)
        font.bold: true
    }

    Repeater {
        model: root.skin ? root.skin.content : []
        delegate: Loader {
            required property string modelData
            required property int index
            objectName: modelData
            z: index
            anchors.fill: parent
            sourceComponent: modelData === "hldownstroke1" ? stroke1
                           : modelData === "hldownstroke2" ? stroke2 : labelElement
        }
    }
}
