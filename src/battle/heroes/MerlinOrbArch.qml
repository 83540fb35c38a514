import QtQuick
import Engine
import Brindlemark

// Merlin's great orb, beside Arthur, Drogo or Danzo: instant beams.
Node {
    id: orb
    Picture {
        art: "fx/merlin-orb-archmage.svg"
        width: 120
        height: 120
        x: -width / 2
        y: -height / 2
        SequentialAnimation on y {
            loops: Animation.Infinite
            NumberAnimation { from: -66; to: -54; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: -54; to: -66; duration: 700; easing.type: Easing.InOutSine }
        }
        RotationAnimation on rotation { from: 0; to: 360; duration: 4000; loops: Animation.Infinite }
    }
    NumberAnimation on scale { from: 0.2; to: 1; duration: 300; easing.type: Easing.OutBack }
    AudioSource {
        id: voice
    }
    MerlinAuxSpawn {
        boltPrefab: "MerlinBeam"
        phase: 2
        countdown: 0.4
        audioSource: voice
        attackSounds: ["qrc:/sounds/tap_bolt.wav", "qrc:/sounds/tap_bolt.wav"]
    }
    DestroyScript {
        seconds: 20
    }
}
