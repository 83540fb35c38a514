import QtQuick
import Engine
import Brindlemark

// Celeste's arrow of the second shot.
Node {
    Picture {
        art: "fx/celeste-arrow.svg"
        width: 76.8
        height: 14.4
        x: -38.4
        y: -7.2
    }
    Projectile {
        speed: 40
        attackType: 1
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
