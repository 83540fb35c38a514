import QtQuick
import Engine
import Brindlemark

// The wave of dark steel that Mordred sends at a hero.
Node {
    Picture {
        art: "fx/mordred-wave.svg"
        width: 103.5
        height: 81
        x: -90
        y: -40.5
    }
    Projectile {
        speed: 30
        attackType: 2
        fxPrefab: "HitSpark"
        fxDuration: 0.3
    }
}
