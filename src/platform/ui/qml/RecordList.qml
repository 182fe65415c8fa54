import QtQuick
import QtQuick.Controls

// A list control's view: one RecordRow per record of the control's rows model. It tells the
// control when it has been created and hands row taps to it as selections.
ListView {
    id: view
    required property QtObject control
    property real density: 1

    model: control.model
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    currentIndex: control.selectedIndex
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: RecordRow {
        width: ListView.view.width
        density: view.density
        selected: ListView.isCurrentItem
        onClicked: view.control.select(index)
    }

    Component.onCompleted: control.notifyCreated()
}
