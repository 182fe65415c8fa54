import QtQuick

// One line of a detail screen: a small caption above a label's text; tappable when asked.
Item {
    id: line
    property string caption
    property string text
    property real density: 1
    property bool tappable: false
    property alias label: value
    signal tapped()

    implicitHeight: visible ? column.implicitHeight + Math.round(8 * density) : 0
    visible: text !== ""

    Column {
        id: column
        width: parent.width
        spacing: Math.round(2 * line.density)
        Text {
            text: line.caption
            color: typeof appStyle !== "undefined" ? appStyle.messageStyle.color : "#5c6670"
            font.pixelSize: Math.round(12 * line.density)
            font.capitalization: Font.AllUppercase
        }
        Text {
            id: value
            width: parent.width
            text: line.text
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            color: line.tappable ? (typeof appStyle !== "undefined" ? appStyle.accentColor : "#245a7c")
                                 : (typeof appStyle !== "undefined" ? appStyle.textColor : "#2e3438")
            font.pixelSize: Math.round(17 * line.density)
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: line.tappable
        onClicked: line.tapped()
    }
}
