import QtQuick
import Engine
import Brindlemark

// The pyromancer's fire ball.
Node {
    Picture {
        art: "fx/mage-fireball.svg"
        width: 76
        height: 32
        x: -60
        y: -16
    }
    Projectile {
        speed: 28
        attackType: 0
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
