import QtQuick

// The window's layers, bottom to top: background, action bar and content area, web views.
Item {
    id: root
    required property QtObject stage
    readonly property QtObject navigator: stage.navigator
    readonly property QtObject activeView: navigator ? navigator.activeView : null

    Rectangle {
        objectName: "contentBackground"
        anchors.fill: contentArea
        color: root.activeView && root.activeView.hasBackgroundColor
               ? root.activeView.backgroundColor : root.stage.backgroundColor
    }

    ActionBar {
        id: actionBar
        objectName: "actionBar"
        bar: root.stage.actionBar
        density: root.stage.densityScale
        visible: bar.visible
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: contentArea
        objectName: "contentArea"
        clip: true
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: actionBar.visible ? actionBar.bottom : parent.top
        }
    }

    // Web views are drawn here, above the action bar and the screens.
    Item {
        objectName: "webViewOverlay"
        anchors.fill: parent
        z: 1
    }
}
