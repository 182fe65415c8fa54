import QtQuick
import Cindervale.Ui

// The sub-categories fill the screen above a compact band of sponsored listings; the busy
// indicator turns in the middle of the list until they have come.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1

    RecordList {
        id: mainList
        objectName: "list"
        control: root.screen.list
        density: root.density
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: sponsorBand.top }
    }

    SponsorBand {
        id: sponsorBand
        objectName: "list2"
        control: root.screen.list2
        density: root.density
        maximumHeight: root.height / 3
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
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
        const content = screen.screenContent
        content.attachItem(screen.list2, sponsorBand)
        content.attachItem(screen.list, mainList)
        content.attachItem(screen.bi, busy)
        content.setContainer(root)
    }
}
