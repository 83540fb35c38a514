pragma ComponentBehavior: Bound
import QtQuick
import Engine

// One mission: its span's picture, its goal, how far it has come, and its reward, collected with the
// button once the service has granted it.
Frame {
    id: root
    property var card: ({})
    property bool busy: false
    signal collect()
    variant: root.card.complete ? "parchment" : "card"
    // A card whose reward waits grows to hold its collect button at a touch target's height under
    // the reward; the goal and its progress bar spread over the height it has.
    readonly property bool ready: root.card.ready === true
    height: ready ? 188 : 150

    // A collected card folds away while the service merges its reward, and the card in its place
    // (or this one again, if the merge failed) unfolds once it is done.
    property bool folded: false
    transform: Scale { id: fold; origin.x: root.width / 2; origin.y: root.height / 2 }
    onBusyChanged: if (!busy && folded) unfold()
    function unfold() {
        folded = false
        shrinkFx.stop()
        expandFx.restart()
    }
    NumberAnimation { id: shrinkFx; target: fold; property: "yScale"; to: 0.08; duration: 240; easing.type: Easing.InBack }
    NumberAnimation { id: expandFx; target: fold; property: "yScale"; to: 1; duration: 320; easing.type: Easing.OutBack }

    Picture {
        x: 16
        y: 14
        width: 52
        height: 52
        art: root.card.spanArt || ""
    }
    Label {
        x: 78
        y: 14
        width: parent.width - 254
        height: root.height - 94
        literal: true
        content: root.card.text || ""
        color: Theme.bodyOnParchment
        font.pixelSize: Theme.body
        font.bold: true
    }
    ProgressBar {
        x: 24
        y: root.height - 66
        width: parent.width - 200
        height: 40
        fill: root.card.complete ? "green" : "gold"
        value: root.card.progress || 0
        text: root.card.progressText || ""
    }
    // The reward waiting: a pile as large as its reward row; once granted, the one picture of its
    // kind.
    Item {
        id: reward
        anchors.right: parent.right
        anchors.rightMargin: 60
        y: 8
        width: 58
        height: 58
        readonly property int pile: root.ready ? 1 : (root.card.rewardPile || 1)
        // Where each picture of a pile lies, back to front, in eighths of the reward's size.
        readonly property var places: [[[0, 0, 8]],
                                       [[-2, -1, 6], [2, 1, 6]],
                                       [[-2, 1, 5], [2, 1, 5], [0, -2, 5]],
                                       [[-3, 2, 4], [1, 2, 4], [-1, -1, 5], [3, -1, 4]],
                                       [[-3, 2, 4], [0, 3, 4], [3, 2, 4], [-2, -1, 4], [1, -2, 5]]][pile - 1]
        Repeater {
            model: reward.places
            delegate: Picture {
                required property var modelData
                width: reward.width * modelData[2] / 8
                height: width
                x: (reward.width - width) / 2 + reward.width * modelData[0] / 8
                y: (reward.height - height) / 2 + reward.height * modelData[1] / 8
                art: root.card.rewardArt || ""
            }
        }
        Picture {
            id: flash
            anchors.centerIn: parent
            width: 140
            height: 140
            art: "fx/spark.svg"
            opacity: 0
            visible: opacity > 0
        }
        NumberAnimation { id: flashFx; target: flash; property: "opacity"; from: 1; to: 0; duration: 450; easing.type: Easing.InQuad }
    }
    // Its amount under the pile, clear of the collect button below: in ink on the card, with a
    // halo of parchment where it meets the pile.
    Label {
        anchors.horizontalCenter: reward.horizontalCenter
        y: 64
        width: 130
        height: 26
        horizontalAlignment: Text.AlignHCenter
        literal: true
        content: root.card.amount || ""
        outlined: true
        color: Theme.ink
        styleColor: Theme.parchment
        font.weight: Font.Black
        font.pixelSize: Theme.caption
    }
    // A reward that waits to be collected is marked on its card.
    Badge {
        objectName: "MissionReady" + (root.card.id === undefined ? "" : root.card.id)
        visible: root.ready
        // Inside the card's right edge: the list clips at it.
        x: parent.width - width
        y: -height * 0.2
        z: 10
        count: "!"
    }
    Button {
        objectName: "CollectMission" + (root.card.id === undefined ? "" : root.card.id)
        visible: root.ready
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 92
        width: 150
        height: Theme.touchTarget
        label: "missions.collect"
        labelSize: Theme.caption
        interactable: !root.busy
        onClicked: {
            root.folded = true
            flashFx.restart()
            shrinkFx.restart()
            root.collect()
            // Nothing went out (no reward yet, or another collect under way): the card stays.
            if (!root.busy)
                root.unfold()
        }
    }
}
