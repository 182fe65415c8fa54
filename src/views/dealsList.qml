import QtQuick
import QtQuick.Controls
import Cindervale.Ui

// A short note (the layout's text) stands at the top; the deals fill the screen below it.
// The busy indicator turns in the middle of the list until the deals have come.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(10 * density)

    Rectangle {
        id: theBox
        objectName: "theBox"
        x: root.pad
        y: root.pad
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

    RecordList {
        id: mainList
        objectName: "list"
        control: root.screen.list
        density: root.density
        anchors { left: parent.left; right: parent.right; top: theBox.bottom; bottom: parent.bottom }
        anchors.topMargin: root.pad
    }

    Busy {
        id: busy
        objectName: "bi"
        indicator: root.screen.bi
        density: root.density
        x: (mainList.width - width) / 2
        y: mainList.y + (mainList.height - height) / 2
    }

    Component.onCompleted: {
        screen.theBox.text = "Show this screen at the counter to claim a deal. Deals change often; check back each visit."
        screen.theBox.editable = false
        const content = screen.screenContent
        content.attachItem(screen.list, mainList)
        content.attachItem(screen.bi, busy)
        content.attachItem(screen.theBox, theBox)
        content.setContainer(root)
    }
}
