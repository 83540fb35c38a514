import QtQuick
import Engine
import Brindlemark

// The bolt of Edith's cast: it lands as a critical hit.
Node {
    Picture {
        art: "fx/edith-bolt-cast.svg"
        width: 91
        height: 28
        x: -42
        y: -14
    }
    Projectile {
        speed: 40
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
