import QtQuick
import Engine

// The rays that gather about a hero while a finger holds it down for the swap. The game sets
// `speed` as the press ripens.
Node {
    id: effect
    property real speed: 1
    property real turn: 0
    Picture {
        art: "fx/hero-teleport-rays.svg"
        width: 150
        height: 150
        x: -75
        y: -75
        rotation: effect.turn
    }
    NumberAnimation on opacity { from: 0; to: 1; duration: 200 }
    FrameAnimation {
        running: true
        onTriggered: effect.turn = (effect.turn + frameTime * 120 * effect.speed) % 360
    }
}
