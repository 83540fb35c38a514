import QtQuick
import Engine
import Brindlemark

// A sea raider's thrown axe: it lands as a critical blow.
Node {
    Picture {
        art: "fx/dwarf-axe.svg"
        width: 48
        height: 48
        x: -24
        y: -24
    }
    Projectile {
        speed: 28
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
