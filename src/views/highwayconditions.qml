import QtQuick
import Cindervale.Ui

// The highway's name and page address above the web view's band (stage pixels 250 to 500 at
// the layout's density, scaled with it, where the page lies over the screen), the sponsored
// listings below it.
Item {
    id: root
    required property QtObject screen
    readonly property real density: typeof stage !== "undefined" && stage ? stage.densityScale : 1
    readonly property real pad: Math.round(12 * density)
    readonly property color textColor: typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438"
    // The web view's band in this item's coordinates.
    property real webTop: 250
    property real webBottom: 500

    function placeWebBand() {
        webTop = root.mapFromItem(null, 0, Math.round(250 * density)).y
        webBottom = root.mapFromItem(null, 0, Math.round(250 * density) + Math.round(250 * density)).y
    }

    Column {
        objectName: "labels"
        x: root.pad
        width: root.width - 2 * root.pad
        y: Math.max(root.pad, (root.webTop - height) / 2)
        spacing: Math.round(6 * root.density)

        Text {
            objectName: "highway"
            width: parent.width
            text: root.screen.highway.text
            wrapMode: Text.Wrap
            color: root.textColor
            font.pixelSize: Math.round(24 * root.density)
            font.bold: true
        }
        Text {
            width: parent.width
            text: "Current road conditions"
            color: typeof appStyle !== "undefined" ? appStyle.messageStyle.color : "#5c6670"
            font.pixelSize: Math.round(14 * root.density)
        }
        Text {
            objectName: "urlAddress"
            width: parent.width
            text: root.screen.urlAddress.text
            elide: Text.ElideMiddle
            color: typeof appStyle !== "undefined" ? appStyle.accentColor : "#245a7c"
            font.pixelSize: Math.round(12 * root.density)
        }
    }

    // Where the page lies; the screen draws nothing of its own there.
    Item {
        objectName: "webBand"
        y: root.webTop
        width: root.width
        height: root.webBottom - root.webTop
    }

    SponsorBand {
        objectName: "list2"
        control: root.screen.list2
        density: root.density
        maximumHeight: Math.max(0, root.height - root.webBottom)
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    onHeightChanged: placeWebBand()
    onDensityChanged: placeWebBand()
    Component.onCompleted: placeWebBand()
}
