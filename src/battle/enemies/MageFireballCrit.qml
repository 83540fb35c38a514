import QtQuick
import Engine
import Brindlemark

// The pyromancer's critical fire ball.
Node {
    Picture {
        art: "fx/mage-fireball-crit.svg"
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
