import QtQuick
import Engine
import Brindlemark

// Balrog's great critical fire ball.
Node {
    Picture {
        art: "fx/balrog-fireball-crit.svg"
        width: 120.34
        height: 65.34
        x: -84.7
        y: -32.67
    }
    Projectile {
        speed: 24
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
