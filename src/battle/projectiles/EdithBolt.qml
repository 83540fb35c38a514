import QtQuick
import Engine
import Brindlemark

// Edith's crossbow bolt.
Node {
    Picture {
        art: "fx/edith-bolt.svg"
        width: 58.8
        height: 14.4
        x: -26.4
        y: -7.2
    }
    Projectile {
        speed: 46
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
