import QtQuick
import Engine
import Brindlemark

// A critical bolt: larger, brighter and edged in gold.
Node {
    Picture {
        art: "fx/merlin-bolt-crit.svg"
        width: 111
        height: 56
        x: -82
        y: -28
    }
    MerlinBoltScript {
        fxPrefab: "MerlinHit"
        fxDuration: 0.35
        isCrit: true
    }
}
