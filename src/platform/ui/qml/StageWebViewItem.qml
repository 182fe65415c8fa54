import QtQuick
import QtWebView

// The item of one StageWebView in the stage's overlay. Its StageWebView places it at its
// viewport and asks for the loads; the page's address changes are reported back.
Item {
    id: root
    required property QtObject view
    objectName: "stageWebView"
    clip: true

    WebView {
        id: web
        objectName: "webView"
        anchors.fill: parent
        onUrlChanged: root.view.reportLocation(url.toString())
    }

    Connections {
        target: root.view
        // An address refused by the StageWebView comes empty: nothing to load.
        function onLoadRequested(url) { if (url.toString() !== "") web.url = url }
    }

    Component.onCompleted: if (view.url.toString() !== "") web.url = view.url
}
