import QtQuick
import QtQuick.Controls

// A busy indicator's view: turns while its indicator is visible.
BusyIndicator {
    id: busy
    required property QtObject indicator
    property real density: 1
    running: indicator.visible
    visible: indicator.visible
    width: Math.round(56 * density)
    height: width
}
