import QtQuick
import Engine
import Brindlemark

// A skeleton's plain arrow; its origin is the point.
Node {
    Picture {
        art: "fx/arrow.svg"
        width: 64
        height: 12
        x: -width * 0.75
        y: -height / 2
    }
    Projectile {
        speed: 30
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
