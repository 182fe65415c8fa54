import QtQuick
import Cindervale.Ui

// The camera picture fills the black area above the sponsored listings; pans and zooms made
// on it move and scale it about its top-left corner, clipped to its frame. The busy
// indicator turns in the middle until the picture's load answers. Without gesture support
// the picture is left out.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1

    Row {
        id: hGroup
        objectName: "hGroup"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: sponsorBand.top }

        Column {
            id: pictureGroup
            objectName: "pictureGroup"
            width: hGroup.width
            height: hGroup.height

            Item {
                id: frame
                objectName: "camFrame"
                visible: root.screen.currentState === "normal"
                width: pictureGroup.width
                height: visible ? pictureGroup.height : 0
                clip: true

                PictureView {
                    objectName: "camUrl"
                    picture: root.screen.camUrl
                    x: root.screen.camUrl.x
                    y: root.screen.camUrl.y
                    width: frame.width
                    height: frame.height
                    transform: Scale {
                        origin.x: 0
                        origin.y: 0
                        xScale: root.screen.camUrl.scaleX
                        yScale: root.screen.camUrl.scaleY
                    }

                    GestureArea {
                        objectName: "camUrlGestures"
                        anchors.fill: parent
                        target: root.screen.camUrlGestures
                    }
                }
            }
        }
    }

    Busy {
        objectName: "bi"
        indicator: root.screen.bi
        density: root.density
        x: (hGroup.width - width) / 2
        y: (hGroup.height - height) / 2
    }

    SponsorBand {
        id: sponsorBand
        objectName: "list2"
        control: root.screen.list2
        density: root.density
        maximumHeight: root.height / 3
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }
}
