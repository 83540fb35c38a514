import QtQuick
import Engine
import Brindlemark

// Merlin's small orb, beside a hero of the back rank: flying bolts.
Node {
    id: orb
    Picture {
        art: "fx/merlin-orb-apprentice.svg"
        width: 96
        height: 96
        x: -width / 2
        y: -height / 2
        SequentialAnimation on y {
            loops: Animation.Infinite
            NumberAnimation { from: -54; to: -42; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: -42; to: -54; duration: 700; easing.type: Easing.InOutSine }
        }
        RotationAnimation on rotation { from: 0; to: 360; duration: 4000; loops: Animation.Infinite }
    }
    NumberAnimation on scale { from: 0.2; to: 1; duration: 300; easing.type: Easing.OutBack }
    AudioSource {
        id: voice
    }
    MerlinAuxSpawn {
        boltPrefab: "MerlinBolt"
        phase: 0
        countdown: 0.6
        audioSource: voice
        attackSounds: ["qrc:/sounds/tap_bolt.wav", "qrc:/sounds/tap_bolt.wav"]
    }
    DestroyScript {
        seconds: 20
    }
}
