import QtQuick
import Engine
import Brindlemark

// The bolt a celt casts at a hero: it lands as a critical blow.
Node {
    Picture {
        art: "fx/celt-bolt.svg"
        width: 85.5
        height: 27
        x: -76.5
        y: -13.5
    }
    Projectile {
        speed: 30
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
