import QtQuick
import Engine

// One counter of the top panel: the currency's icon over a dark well with its balance. Loot lands
// on the icon, which pulses, and leaves the figure beside it in sight as it rises.
Item {
    id: counter
    property string icon: ""
    property string text: "0"
    // The icon's name, which the flying loot of its currency looks for.
    property alias iconName: iconPicture.objectName
    width: 172
    height: Theme.counterHeight

    // Restarted by the panel's code as each coin lands: a script function called there would make
    // script garbage at every coin.
    readonly property alias pulse: pulseAnimation
    readonly property alias pulsing: pulseAnimation.running

    Skin {
        x: 26
        y: 8
        width: parent.width - 26
        height: 48
        art: "ui/counter_well.svg"
        naturalWidth: 120
        naturalHeight: 48
        slice: [22, 0, 22, 0]
    }
    Label {
        x: 62
        y: 8
        width: parent.width - 70
        height: 48
        literal: true
        content: counter.text
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.counter
        font.weight: Font.Black
        color: Theme.shine
    }
    Picture {
        id: iconPicture
        width: 60
        height: 60
        art: counter.icon
    }
    SequentialAnimation {
        id: pulseAnimation
        NumberAnimation { target: iconPicture; property: "scale"; to: 1.25; duration: 90; easing.type: Easing.OutQuad }
        NumberAnimation { target: iconPicture; property: "scale"; to: 1.0; duration: 220; easing.type: Easing.OutBack }
    }
}
