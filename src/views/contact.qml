import QtQuick
import Cindervale.Ui

// The contact text, then the phone number, the e-mail address and the hours; the two
// actions stand at the bottom.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(12 * density)
    readonly property color textColor: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top }
        anchors.bottomMargin: root.pad
        contentHeight: page.implicitHeight + 2 * root.pad
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: page
            x: root.pad
            y: root.pad
            width: root.width - 2 * root.pad
            spacing: root.pad

            Text {
                objectName: "richTxt"
                width: parent.width
                text: root.screen.htmlTextAsHTML
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                color: root.textColor
                font.pixelSize: Math.round(16 * root.density)
            }

            Rectangle {
                width: parent.width
                height: details.implicitHeight + 2 * root.pad
                radius: Math.round(8 * root.density)
                color: "#f7f5f2"

                Column {
                    id: details
                    x: root.pad
                    y: root.pad
                    width: parent.width - 2 * root.pad
                    spacing: Math.round(4 * root.density)

                    DetailLine {
                        objectName: "call"
                        width: parent.width
                        caption: "Phone"
                        text: root.screen.call.text
                        density: root.density
                        tappable: true
                        onTapped: root.screen.callit_clickHandler()
                    }
                    DetailLine {
                        objectName: "email"
                        width: parent.width
                        caption: "E-mail"
                        text: root.screen.email.text
                        density: root.density
                        tappable: true
                        onTapped: root.screen.email_clickHandler()
                    }
                    DetailLine {
                        objectName: "hours"
                        width: parent.width
                        caption: "Hours"
                        text: root.screen.hours.text
                        density: root.density
                    }
                }
            }
        }
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: root.pad }
        spacing: root.pad
        readonly property real buttonWidth: (width - spacing) / 2

        DetailButton {
            objectName: "callButton"
            width: buttons.buttonWidth
            caption: root.screen.callButtonCaption
            density: root.density
            onClicked: root.screen.callit_clickHandler()
        }
        DetailButton {
            objectName: "emailButton"
            width: buttons.buttonWidth
            caption: root.screen.emailButtonCaption
            density: root.density
            onClicked: root.screen.email_clickHandler()
        }
    }
}
