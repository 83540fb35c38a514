import QtQuick
import Engine
import Brindlemark

// The hexer's critical bolt.
Node {
    Picture {
        art: "fx/mage-hex-crit.svg"
        width: 102.6
        height: 43.2
        x: -81
        y: -21.6
    }
    Projectile {
        speed: 28
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
