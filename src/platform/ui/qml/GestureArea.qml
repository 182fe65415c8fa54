import QtQuick

// Turns touches on the area into the gesture events of a GestureTarget (C++): a one-finger
// drag gives pans (offsets since the previous event, in scene pixels), a quick drag also a
// swipe at its end, and a pinch gives zooms (factors relative to the previous event) and
// rotations. Nothing moves here: the target's listeners do what the gesture means. Taps
// pass through to the controls underneath.
Item {
    id: area
    property QtObject target: null
    // A drag released faster than this (scene pixels per second) is also a swipe.
    property real swipeSpeed: 1000

    DragHandler {
        id: drag
        objectName: "gesturePan"
        target: null
        maximumPointCount: 1
        property point last

        onActiveChanged: {
            if (!area.target) return
            const p = centroid.scenePosition
            if (active) {
                const start = centroid.scenePressPosition
                last = p
                area.target.pan(0, p.x - start.x, p.y - start.y)
            } else {
                area.target.pan(2, 0, 0)
                const v = centroid.velocity
                const fast = Math.max(Math.abs(v.x), Math.abs(v.y)) >= area.swipeSpeed
                if (fast) {
                    if (Math.abs(v.x) >= Math.abs(v.y)) area.target.swipe(v.x > 0 ? 1 : -1, 0)
                    else area.target.swipe(0, v.y > 0 ? 1 : -1)
                }
            }
        }
        onCentroidChanged: {
            if (!active || !area.target) return
            const p = centroid.scenePosition
            if (p.x === last.x && p.y === last.y) return
            area.target.pan(1, p.x - last.x, p.y - last.y)
            last = p
        }
    }

    PinchHandler {
        id: pinch
        objectName: "gestureZoom"
        target: null
        // Starts with the first movement, so that no part of the pinch is lost.
        dragThreshold: 0
        property real lastScale: 1
        property real lastRotation: 0

        onActiveChanged: {
            if (!area.target) return
            if (active) {
                lastScale = activeScale
                lastRotation = rotation
                area.target.zoom(0, 1, 1)
            } else {
                area.target.zoom(2, 1, 1)
            }
        }
        onUpdated: {
            if (!active || !area.target) return
            if (activeScale !== lastScale && lastScale > 0) {
                const f = activeScale / lastScale
                lastScale = activeScale
                area.target.zoom(1, f, f)
            }
            if (rotation !== lastRotation) {
                area.target.rotate(1, rotation - lastRotation)
                lastRotation = rotation
            }
        }
    }
}
