import QtQuick
import Cindervale.Skins

// Home screen: the eight buttons in two columns, in layout order left to right.
Item {
    id: root
    required property QtObject screen
    readonly property real density: stage ? stage.densityScale : 1
    readonly property real gap: Math.round(12 * density)

    Row {
        id: buttonsHolder
        objectName: "buttonsHolder"
        anchors.centerIn: parent

        Grid {
            id: grid
            columns: 2
            spacing: root.gap
            readonly property real cellWidth: Math.min(Math.round(200 * root.density),
                                                       (root.width - 3 * root.gap) / 2)
            readonly property real cellHeight: Math.min(Math.round(160 * root.density),
                                                        (root.height - 5 * root.gap) / 4)

            Repeater {
                model: root.screen.buttons
                delegate: Item {
                    id: button
                    required property var modelData
                    required property int index
                    objectName: "homeButton" + (index + 1)
                    width: grid.cellWidth
                    height: grid.cellHeight

                    HomeButtonsSkin {
                        anchors.fill: parent
                        skin: button.modelData.skin
                        icon: button.modelData.icon
                        smallIcon: button.modelData.smallIcon
                        density: root.density
                    }
                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: button.modelData.skin.enabled
                        onContainsMouseChanged: button.modelData.skin.setHovered(containsMouse)
                        onContainsPressChanged: button.modelData.skin.setPressed(containsPress)
                        onClicked: root.screen.button_clickHandler(button.index)
                    }
                }
            }
        }
    }
}
