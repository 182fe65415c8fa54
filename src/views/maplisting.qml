import QtQuick

// The page lies in a web view over the stage; the screen itself draws nothing.
Item {
    required property QtObject screen
}
