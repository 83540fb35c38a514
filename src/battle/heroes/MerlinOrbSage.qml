import QtQuick
import Engine
import Brindlemark

// Merlin's middle orb, beside Atlas, Borgia, Celeste or Balrog: flying bolts.
Node {
    id: orb
    Picture {
        art: "fx/merlin-orb-sage.svg"
        width: 108
        height: 108
        x: -width / 2
        y: -height / 2
        SequentialAnimation on y {
            loops: Animation.Infinite
            NumberAnimation { from: -60; to: -48; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: -48; to: -60; duration: 700; easing.type: Easing.InOutSine }
        }
        RotationAnimation on rotation { from: 0; to: -360; duration: 4000; loops: Animation.Infinite }
    }
    NumberAnimation on scale { from: 0.2; to: 1; duration: 300; easing.type: Easing.OutBack }
    AudioSource {
        id: voice
    }
    MerlinAuxSpawn {
        boltPrefab: "MerlinBolt"
        phase: 1
        countdown: 0.5
        audioSource: voice
        attackSounds: ["qrc:/sounds/tap_bolt.wav", "qrc:/sounds/tap_bolt.wav"]
    }
    DestroyScript {
        seconds: 20
    }
}
