import QtQuick
import Cindervale.Ui

// The cameras fill the screen above a short text and the store button; the busy indicator
// turns in the middle of the list until the cameras have come.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(12 * density)
    readonly property color textColor: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"

    RecordList {
        id: resortList
        objectName: "resortList"
        control: root.screen.resortList
        density: root.density
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
    }

    Rectangle {
        id: footer
        objectName: "footer"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: footerColumn.implicitHeight + 2 * root.pad
        color: "#f3efe9"

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: "#d7d1d1"
        }

        Column {
            id: footerColumn
            x: root.pad
            y: root.pad
            width: parent.width - 2 * root.pad
            spacing: root.pad

            Text {
                id: richTxt
                objectName: "richTxt"
                width: parent.width
                text: root.screen.htmlTextAsHTML
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: root.textColor
                font.pixelSize: Math.round(14 * root.density)
            }
            DetailButton {
                id: storeButton
                objectName: "storeButton"
                width: parent.width
                density: root.density
                caption: "Get the app"
                onClicked: root.screen.clickHandler()
            }
        }
    }

    Busy {
        id: busy
        objectName: "bi"
        indicator: root.screen.bi
        density: root.density
        x: (resortList.width - width) / 2
        y: resortList.y + (resortList.height - height) / 2
    }

    Component.onCompleted: {
        const content = screen.screenContent
        content.attachItem(screen.resortList, resortList)
        content.attachItem(screen.bi, busy)
        content.setContainer(root)
    }
}
