import QtQuick
import QtQuick.Controls
import Cindervale.Ui

// The listings fill the screen; once they have come, the text box stands below them as the
// last element. The busy indicator turns in the middle until then.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(10 * density)

    RecordList {
        id: mainList
        objectName: "list"
        control: root.screen.list
        density: root.density
        anchors {
            left: parent.left; right: parent.right; top: parent.top
            bottom: theBox.parent === root ? theBox.top : root.bottom
        }
    }

    Busy {
        id: busy
        objectName: "bi"
        indicator: root.screen.bi
        density: root.density
        x: (root.width - width) / 2
        y: (root.height - height) / 2
    }

    Rectangle {
        id: theBox
        objectName: "theBox"
        x: root.pad
        y: root.height - height - root.pad
        width: root.width - 2 * root.pad
        height: boxText.implicitHeight
        radius: Math.round(6 * root.density)
        color: "#f7f5f2"
        border.color: "#c4bcbc"

        TextArea {
            id: boxText
            anchors.fill: parent
            text: root.screen.theBox.text
            readOnly: !root.screen.theBox.editable
            wrapMode: TextEdit.Wrap
            padding: root.pad
            color: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"
            font.pixelSize: Math.round(15 * root.density)
            background: null
        }
    }

    Component.onCompleted: {
        const content = screen.screenContent
        content.attachItem(screen.list, mainList)
        content.attachItem(screen.bi, busy)
        content.attachItem(screen.theBox, theBox)
        content.setContainer(root)
    }
}
