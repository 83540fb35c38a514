import QtQuick
import Engine
import Brindlemark

// The pyromancer's cast: a fire ball for every hero, landing as a critical blow.
Node {
    Picture {
        art: "fx/mage-firestorm.svg"
        width: 108.5
        height: 49
        x: -91
        y: -24.5
    }
    Projectile {
        speed: 24
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
