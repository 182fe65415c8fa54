import QtQuick
import Cindervale.Ui

// The map fills the black area above the sponsored listings; pans and zooms made on it move
// and scale it about its top-left corner, clipped to its frame. The busy indicator turns in
// the middle until the picture's load answers.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1

    Column {
        id: holder
        objectName: "holder"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: sponsorBand.top }

        Row {
            id: hGroup
            objectName: "hGroup"
            width: holder.width
            height: holder.height

            Item {
                id: frame
                width: hGroup.width
                height: hGroup.height
                clip: true

                PictureView {
                    objectName: "maplardge"
                    picture: root.screen.maplardge
                    x: root.screen.maplardge.x
                    y: root.screen.maplardge.y
                    width: frame.width
                    height: frame.height
                    transform: Scale {
                        origin.x: 0
                        origin.y: 0
                        xScale: root.screen.maplardge.scaleX
                        yScale: root.screen.maplardge.scaleY
                    }

                    GestureArea {
                        objectName: "maplardgeGestures"
                        anchors.fill: parent
                        target: root.screen.maplardgeGestures
                    }
                }
            }
        }
    }

    Busy {
        objectName: "bi"
        indicator: root.screen.bi
        density: root.density
        x: (holder.width - width) / 2
        y: (holder.height - height) / 2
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
