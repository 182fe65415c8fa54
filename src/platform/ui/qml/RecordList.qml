import QtQuick
import QtQuick.Controls
import Cindervale.Ui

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

    // The control fetches the photos of the rows that show as soon as its records come, through
    // the engine's photo provider, made with the list.
    readonly property QtObject photos: RowPhotos
    function shareLayout() {
        control.setViewLayout(density, Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1, height)
    }
    onHeightChanged: shareLayout()
    onDensityChanged: shareLayout()

    Component.onCompleted: {
        shareLayout()
        control.notifyCreated()
    }
}
