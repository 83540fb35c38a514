import QtQuick
import Engine
import Brindlemark

// A skeleton's critical shot: a burning arrow, a little larger and faster.
Node {
    Picture {
        art: "fx/arrow-fire.svg"
        width: 76
        height: 19
        x: -width * 0.72
        y: -height / 2
    }
    Projectile {
        speed: 36
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.35
    }
}
