import QtQuick

// The app's style sheet, applied at start and seen by every layout as `appStyle`.
QtObject {
    readonly property color backgroundColor: "#dbd6d6"
    readonly property color textColor: "#2e3438"
    readonly property color accentColor: "#245a7c"
    readonly property string fontFamily: "DejaVu Sans"
    readonly property int fontSize: 16
    readonly property int titleFontSize: 20

    // Rows of the lists.
    readonly property color rowColor: "#ffffff"
    readonly property color alternateRowColor: "#f1eeee"
    readonly property color rowSelectedColor: "#c9dceb"
    readonly property int rowLabelSize: 17

    // The row message line.
    readonly property QtObject messageStyle: QtObject {
        readonly property color color: "#5c6670"
        readonly property int fontSize: 13
        readonly property bool italic: false
    }
}
