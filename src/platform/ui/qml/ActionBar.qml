import QtQuick

// The action bar: navigation buttons on the left, the title, action buttons on the right.
Rectangle {
    id: root
    required property QtObject bar
    property real density: 1

    height: Math.round(56 * density)
    gradient: Gradient {
        GradientStop { position: 0; color: "#3d7ea6" }
        GradientStop { position: 1; color: "#245a7c" }
    }

    Rectangle {  // a thin shade under the bar
        anchors { left: parent.left; right: parent.right; top: parent.bottom }
        height: Math.max(1, Math.round(3 * root.density))
        gradient: Gradient {
            GradientStop { position: 0; color: "#50000000" }
            GradientStop { position: 1; color: "#00000000" }
        }
    }

    component BarButton: Item {
        id: button
        required property QtObject modelData
        objectName: modelData.name
        width: Math.round(52 * root.density)
        height: root.height

        Rectangle {
            anchors.centerIn: parent
            width: parent.width - Math.round(6 * root.density)
            height: width
            radius: width / 2
            color: "#33ffffff"
            visible: tap.pressed
        }
        Image {
            anchors.centerIn: parent
            width: Math.round(32 * root.density)
            height: width
            source: button.modelData.icon
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        MouseArea {
            id: tap
            anchors.fill: parent
            onClicked: button.modelData.click()
        }
    }

    Row {
        id: navigationArea
        objectName: "navigationArea"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; leftMargin: Math.round(4 * root.density) }
        Repeater {
            model: root.bar.navigationContent
            delegate: BarButton {}
        }
    }

    Text {
        objectName: "actionBarTitle"
        anchors {
            verticalCenter: parent.verticalCenter
            left: navigationArea.right; right: actionArea.left
            leftMargin: Math.round(8 * root.density); rightMargin: Math.round(8 * root.density)
        }
        horizontalAlignment: Text.AlignHCenter
        text: root.bar.drawnTitle
        color: "white"
        font.pixelSize: Math.round(21 * root.density)
        font.bold: true
        style: Text.Raised
        styleColor: "#40000000"
        elide: Text.ElideRight
    }

    Row {
        id: actionArea
        objectName: "actionArea"
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: Math.round(4 * root.density) }
        Repeater {
            model: root.bar.actionContent
            delegate: BarButton {}
        }
    }
}
