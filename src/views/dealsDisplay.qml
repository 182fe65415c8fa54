import QtQuick
import Cindervale.Ui

// The deal: its picture and name in the header band, its offer in a bordered box with a
// gradient, then its end date, conditions, address, phone, website and description; the
// three actions stand at the bottom.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(12 * density)
    readonly property color textColor: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"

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
                        objectName: "summary"
                        width: parent.width
                        text: root.screen.summary.drawnText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        maximumLineCount: 5
                        elide: Text.ElideRight
                        color: root.textColor
                        font.pixelSize: Math.round(14 * root.density)
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: offer.implicitHeight + 2 * root.pad
                radius: Math.round(8 * root.density)
                border.color: "#b8860b"
                border.width: Math.max(1, Math.round(2 * root.density))
                gradient: Gradient {
                    id: gradient1
                    GradientStop { id: entry1; position: 0.0; color: "#fff4c2" }
                    GradientStop { id: entry2; position: 1.0; color: "#f4c95d" }
                }

                Row {
                    id: offer
                    x: root.pad
                    y: root.pad
                    width: parent.width - 2 * root.pad
                    spacing: root.pad
                    Text {
                        objectName: "typeLable"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.screen.typeLable.drawnText
                        color: "#6b4e00"
                        font.pixelSize: Math.round(14 * root.density)
                        font.capitalization: Font.AllUppercase
                    }
                    Text {
                        objectName: "typeLable2"
                        width: offer.width - x
                        text: root.screen.typeLable2.drawnText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: "#3d2c00"
                        font.pixelSize: Math.round(24 * root.density)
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
                        objectName: "hours"
                        width: parent.width
                        caption: root.screen.hoursLabel.drawnText
                        text: root.screen.hours.drawnText
                        density: root.density
                    }
                    DetailLine {
                        objectName: "hours0"
                        width: parent.width
                        caption: root.screen.hoursLabel0.drawnText
                        text: root.screen.hours0.drawnText
                        density: root.density
                    }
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
                        caption: "Website"
                        text: root.screen.website.drawnText
                        density: root.density
                        tappable: true
                        onTapped: root.screen.website_clickHandler()
                    }
                    DetailLine {
                        objectName: "diccription"
                        width: parent.width
                        caption: "About"
                        text: root.screen.diccription.drawnText
                        density: root.density
                    }
                    Text {
                        objectName: "hoursLabel1"
                        width: parent.width
                        text: root.screen.hoursLabel1.drawnText
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        color: root.textColor
                        font.pixelSize: Math.round(13 * root.density)
                        font.italic: true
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
            objectName: "websiteButton"
            width: buttons.buttonWidth
            caption: "Website"
            density: root.density
            onClicked: root.screen.website_clickHandler()
        }
    }
}
