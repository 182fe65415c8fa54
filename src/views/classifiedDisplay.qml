import QtQuick
import Cindervale.Ui

// The ad: its picture, title and price in the header band, then address, phone, e-mail and
// description; the three actions stand at the bottom. The layout names the screen.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(12 * density)
    readonly property color textColor: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"

    Component.onCompleted: screen.title = "Ad Details"

    Flickable {
        id: flick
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

            Row {
                id: header
                objectName: "header"
                width: parent.width
                spacing: root.pad

                Rectangle {
                    id: frame
                    width: Math.round(200 * root.density)
                    height: Math.round(150 * root.density)
                    color: "#ffffff"
                    border.color: "#c4bcbc"

                    PictureView {
                        objectName: "imgBox"
                        anchors.fill: parent
                        anchors.margins: 1
                        picture: root.screen.imgBox
                    }
                    Busy {
                        objectName: "bi"
                        indicator: root.screen.bi
                        density: root.density
                        anchors.centerIn: parent
                    }
                }

                Column {
                    width: header.width - frame.width - header.spacing
                    spacing: Math.round(6 * root.density)
                    Text {
                        objectName: "heading"
                        width: parent.width
                        text: root.screen.heading.drawnText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: root.textColor
                        font.pixelSize: Math.round(21 * root.density)
                        font.bold: true
                    }
                    Text {
                        objectName: "price"
                        width: parent.width
                        text: root.screen.price.drawnText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: "#7a2e1f"
                        font.pixelSize: Math.round(19 * root.density)
                        font.bold: true
                    }
                }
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
                        objectName: "address"
                        width: parent.width
                        caption: "Address"
                        text: root.screen.address.drawnText
                        density: root.density
                        tappable: true
                        onTapped: root.screen.list1_clickHandler()
                    }
                    DetailLine {
                        objectName: "call"
                        width: parent.width
                        caption: "Phone"
                        text: root.screen.call.drawnText
                        density: root.density
                        tappable: true
                        onTapped: root.screen.callit_clickHandler()
                    }
                    DetailLine {
                        objectName: "website"
                        width: parent.width
                        caption: "E-mail"
                        text: root.screen.website.drawnText
                        density: root.density
                        tappable: true
                        onTapped: root.screen.email_clickHandler()
                    }
                    DetailLine {
                        objectName: "diccription"
                        width: parent.width
                        caption: "Details"
                        text: root.screen.diccription.drawnText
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
        readonly property real buttonWidth: (width - 2 * spacing) / 3

        DetailButton {
            objectName: "callButton"
            width: buttons.buttonWidth
            caption: "Call"
            density: root.density
            onClicked: root.screen.callit_clickHandler()
        }
        DetailButton {
            objectName: "mapButton"
            width: buttons.buttonWidth
            caption: "Map"
            density: root.density
            onClicked: root.screen.list1_clickHandler()
        }
        DetailButton {
            objectName: "emailButton"
            width: buttons.buttonWidth
            caption: "E-mail"
            density: root.density
            onClicked: root.screen.email_clickHandler()
        }
    }
}
