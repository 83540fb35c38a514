import QtQuick
import Engine
import Brindlemark

// Edith's critical bolt: it makes the enemy bleed.
Node {
    Picture {
        art: "fx/edith-bolt-crit.svg"
        width: 78
        height: 24
        x: -36
        y: -12
    }
    Projectile {
        speed: 48
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
