import QtQuick

// Hands the fingers that come down on the area to a GestureTarget (C++), which turns them
// into gesture events: a one-finger drag gives pans (offsets since the previous event, in
// scene pixels), a quick drag also a swipe at its end, and a pinch gives zooms (factors
// relative to the previous event) and rotations. Each finger is followed from its press to
// its release, also where it strays outside the area (a picture that shrinks under the
// fingers). Nothing moves here: the target's listeners do what the gesture means. The
// handlers only watch (passive grabs), so taps pass through to the controls underneath.
Item {
    id: area
    property QtObject target: null
    // A drag released faster than this (scene pixels per second) is also a swipe.
    property real swipeSpeed: 1000

    Binding {
        when: area.target !== null
        target: area.target
        property: "swipeSpeed"
        value: area.swipeSpeed
    }

    component Finger: PointHandler {
        id: finger
        target: null
        property int followed: -1
        property point last

        onActiveChanged: {
            const t = area.target
            if (active) {
                followed = point.id
                last = point.scenePosition
                if (t) t.touchPressed(followed, last.x, last.y)
            } else if (followed !== -1) {
                // Where it lifted, or where it was last seen if the point is gone already.
                if (point.id === followed) last = point.scenePosition
                const id = followed
                followed = -1
                if (t) t.touchReleased(id, last.x, last.y)
            }
        }
        onPointChanged: {
            if (!active || followed === -1 || point.id !== followed) return
            last = point.scenePosition
            if (area.target) area.target.touchMoved(followed, last.x, last.y)
        }
    }

    Finger { objectName: "gestureFinger1" }
    Finger { objectName: "gestureFinger2" }
}
