import QtQuick
import Engine

// Merlin as the guide: his figure at full height beside the speech, breathing at rest. Pose 0
// stands in his robe of the first form, 1 in the grey of the second, 2 in the archmage's blue
// with a glow of the spell he teaches.
Rig {
    id: guide
    objectName: "TutorialGuide"
    property int pose: 0
    property bool facingLeft: false

    source: pose === 1 ? ":/art/cast/merlin-1.svg" : ":/art/cast/merlin-2.svg"
    unitScale: pose === 2 ? 1.3 : 1.15
    flipped: facingLeft
    // Drawn smaller where a short screen leaves no room for all of him, he keeps his feet on his
    // place.
    transformOrigin: Item.TopLeft

    Animator {
        controller: "hero/melee"
    }

    // A soft shadow at his feet, so that he stands on the ground rather than floats.
    Picture {
        z: -1
        x: -width / 2
        y: -height / 2
        width: 240
        height: 56
        art: "tutorial/guide-shadow.svg"
    }
}
