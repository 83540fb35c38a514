import QtQuick
import Engine
import Brindlemark

// The flash where a blow or a shot lands; it bursts open and fades.
Node {
    id: spark
    Picture {
        id: burst
        art: "fx/spark.svg"
        width: 56
        height: 56
        x: -width / 2
        y: -height / 2
        // From each showing: the pool shows one again and again.
        NumberAnimation on scale { running: spark.visible; from: 0.4; to: 1.15; duration: 220; easing.type: Easing.OutBack }
        NumberAnimation on opacity { running: spark.visible; from: 1; to: 0; duration: 300; easing.type: Easing.InQuad }
    }
    DestroyScript {
        seconds: 0.35
    }
}
