import QtQuick
import Engine
import Brindlemark

// A pirate's grappling hook; the pirate's blow lands with it.
Node {
    Picture {
        art: "fx/pirate-hook.svg"
        width: 112
        height: 32
        x: -92
        y: -16
    }
    Projectile {
        speed: 30
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
