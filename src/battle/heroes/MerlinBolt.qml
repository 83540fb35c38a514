import QtQuick
import Engine
import Brindlemark

// One of Merlin's bolts: a spark of blue light, its point at the origin.
Node {
    Picture {
        art: "fx/merlin-bolt.svg"
        width: 87
        height: 44
        x: -65
        y: -22
    }
    MerlinBoltScript {
        fxPrefab: "MerlinHit"
        fxDuration: 0.3
    }
}
