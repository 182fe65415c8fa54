import QtQuick

// One row drawn from its row renderer's texts: icon, label, message line and decorator.
Rectangle {
    id: row
    required property int index
    required property string label
    required property string message
    required property bool hasMessage
    required property url icon
    required property url iconPicture
    required property bool hasIcon
    required property int iconHeight
    required property int iconWidth
    required property url decorator
    required property string messageStyle
    required property color rowColor
    property real density: 1
    property bool selected: false
    signal clicked()

    readonly property QtObject appStyleSheet: typeof appStyle !== "undefined" ? appStyle : null
    readonly property QtObject namedMessageStyle: appStyleSheet && messageStyle.length > 0
                                                 ? appStyleSheet[messageStyle] || null : null
    readonly property real pad: Math.round(10 * density)

    objectName: "row" + index
    implicitHeight: Math.max(Math.round(56 * density),
                             (hasIcon ? iconHeight * density : 0) + 2 * Math.round(8 * density),
                             texts.implicitHeight + 2 * pad)
    color: tap.pressed || selected
           ? (appStyleSheet ? appStyleSheet.rowSelectedColor : "#c9dceb")
           : (rowColor.a > 0 ? rowColor : "white")

    // The icon's box. Its picture is decoded at most at the size it is drawn in device
    // pixels (the box, scaled down with its proportions kept), then drawn fitted in the box,
    // or filling it when fillMode is Image.Stretch or Image.PreserveAspectCrop.
    Item {
        id: iconImage
        objectName: "rowIcon"
        // A box of both sizes is filled; a height alone keeps the picture's proportions.
        property int fillMode: row.iconWidth > 0 ? Image.Stretch : Image.PreserveAspectFit
        readonly property url source: row.hasIcon ? row.icon : ""
        readonly property alias status: iconPicture.status
        readonly property alias paintedWidth: iconPicture.width
        readonly property alias paintedHeight: iconPicture.height
        readonly property real pixelRatio: Screen.devicePixelRatio > 0 ? Screen.devicePixelRatio : 1
        // The largest box: the fixed width, or at most twice the height.
        readonly property real boxWidth: row.iconWidth > 0 ? row.iconWidth * row.density : height * 2
        visible: row.hasIcon
        clip: fillMode === Image.PreserveAspectCrop
        height: row.hasIcon ? row.iconHeight * row.density : 0
        width: !row.hasIcon ? 0 : row.iconWidth > 0 ? row.iconWidth * row.density
               : status === Image.Ready && iconPicture.implicitHeight > 0
               ? Math.min(iconPicture.implicitWidth * height / iconPicture.implicitHeight, height * 2) : height
        anchors { left: parent.left; leftMargin: row.pad; verticalCenter: parent.verticalCenter }

        Image {
            id: iconPicture
            objectName: "rowIconPicture"
            readonly property bool crop: iconImage.fillMode === Image.PreserveAspectCrop
            readonly property bool fill: crop || iconImage.fillMode === Image.Stretch
            // Loaded at the cover size for a crop (that option loads so); else, with no
            // option, scaled down to fit within the largest box.
            fillMode: crop ? Image.PreserveAspectCrop : Image.Stretch
            // Qt asks the provider for the source size times the device pixel ratio itself.
            readonly property bool viaProvider: source.toString().startsWith("image:")
            readonly property real decodeRatio: viaProvider ? 1 : iconImage.pixelRatio
            sourceSize.width: Math.max(1, Math.ceil(iconImage.boxWidth * decodeRatio))
            sourceSize.height: Math.max(1, Math.ceil(iconImage.height * decodeRatio))
            readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                                        ? Math.min(iconImage.width / implicitWidth, iconImage.height / implicitHeight) : 0
            // A photo from the site loads through RowPhotos (several at once, decoded off
            // this thread); a crop loads as it is, at the cover size.
            source: crop ? iconImage.source : row.hasIcon ? row.iconPicture : ""
            asynchronous: true
            smooth: true
            anchors.centerIn: parent
            width: fill ? iconImage.width : implicitWidth * fit
            height: fill ? iconImage.height : implicitHeight * fit
        }
    }

    Column {
        id: texts
        spacing: Math.round(2 * row.density)
        anchors {
            left: row.hasIcon ? iconImage.right : parent.left
            leftMargin: row.pad
            right: decoratorImage.left
            rightMargin: row.pad
            verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "rowLabel"
            width: parent.width
            text: row.label
            elide: Text.ElideRight
            color: row.appStyleSheet ? row.appStyleSheet.textColor : "#2e3438"
            font.pixelSize: Math.round((row.appStyleSheet ? row.appStyleSheet.rowLabelSize : 17) * row.density)
            font.family: row.appStyleSheet ? row.appStyleSheet.fontFamily : font.family
        }
        Text {
            objectName: "rowMessage"
            visible: row.hasMessage
            width: parent.width
            text: row.message
            elide: Text.ElideRight
            color: row.namedMessageStyle ? row.namedMessageStyle.color : "#5c6670"
            font.italic: row.namedMessageStyle ? row.namedMessageStyle.italic : false
            font.pixelSize: Math.round((row.namedMessageStyle ? row.namedMessageStyle.fontSize : 13) * row.density)
            font.family: row.appStyleSheet ? row.appStyleSheet.fontFamily : font.family
        }
    }

    Image {
        id: decoratorImage
        objectName: "rowDecorator"
        source: row.decorator
        visible: source != ""
        height: visible ? Math.min(implicitHeight, 32) * row.density : 0
        width: visible && implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
        anchors { right: parent.right; rightMargin: row.pad; verticalCenter: parent.verticalCenter }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: "#d7d1d1"
    }

    TapHandler {
        id: tap
        onTapped: row.clicked()
    }
}
