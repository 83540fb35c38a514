pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The skills tab of a hero: six rows, and the button that buys every level the gold allows. The
// heroes screen hosts it and tells it which hero to show (selectHero).
Item {
    id: tab
    objectName: "SkillsPanel"
    property alias script: panel
    // The hero whose skills are shown, by name; the host sets it as its selection changes.
    property string hero: ""
    onHeroChanged: panel.selectHero(hero)
    // Nothing shows until the screen names a hero.
    readonly property bool chosen: panel.heroName.length > 0
    // A short screen closes up the gap under the list and the button's margin, to keep three rows.
    property bool compact: false
    // A 3:4 screen closes the rows up, so that two stand whole with their buttons.
    property bool tight: false
    // A host that stands an action of its own right of buy all leaves it this much room.
    property real besideWidth: 0

    SkillsPanelScript {
        id: panel
        // A hero made after the name was set (the party comes with the account) is found here.
        onPartyChanged: if (tab.hero.length > 0 && heroName !== tab.hero) selectHero(tab.hero)
        audioSource: levelUpVoice
        levelUpSound: "qrc:/sounds/level_up.wav"
        levelUpSound_out: "qrc:/sounds/level_up_out.wav"
    }
    AudioSource {
        id: levelUpVoice
    }

    // The room above buy all, and the rows that stand whole in it: as many as fit closed up, each
    // as tall as that room then allows, up to its full height. The list ends at the foot of the
    // last of them (or past it, by its fade, below), so that at rest no row is cut through
    // its button; the rest lie below, a drag away, as the list's thumb says.
    readonly property real room: buyAll.y - (compact ? 4 : 12)
    // Where no more than two rows fit (a 3:4 screen under a notch), the last of them stands clear
    // of the fade too, if it still fits so: the list goes on that far past it, over the gap and
    // the next row's top.
    readonly property int rowsClosedUp: Math.floor((room + list.spacing) / (leastRow + list.spacing))
    readonly property real footRoom: rowsClosedUp <= 2 && rowsClosedUp * (leastRow + list.spacing) - list.spacing + list.edgeFade <= room ? list.edgeFade : 0
    readonly property real rowsRoom: room - footRoom
    readonly property int rowsInSight: Math.max(1, Math.min(6, Math.floor((rowsRoom + list.spacing) / (leastRow + list.spacing))))
    readonly property real rowHeight: Math.max(leastRow, Math.min(fullRow, Math.floor((rowsRoom - (rowsInSight - 1) * list.spacing) / rowsInSight)))
    // A row's full height, and the least it closes up to, its button still a whole touch with a
    // margin round it.
    readonly property real fullRow: tight ? 112 : 136
    readonly property real leastRow: tight ? 104 : 128

    ScrollView {
        id: list
        visible: tab.chosen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.min(tab.room, tab.rowsInSight * (tab.rowHeight + spacing) - spacing + tab.footRoom)
        thumbAtRest: true
        spacing: 8
        Repeater {
            model: 6
            delegate: Item {
                id: slot
                required property int index
                width: list.width
                height: skillRow.height
                SkillRow {
                    id: skillRow
                    objectName: "SkillRow" + (slot.index + 1)
                    width: slot.width
                    rowIndex: slot.index
                    tight: tab.tight
                    height: tab.rowHeight
                    view: panel.rows[slot.index] || ({})
                    onHeld: finger => panel.onHoldLevelUp(slot.index, finger)
                    onLetGo: panel.onReleaseLevelUp(slot.index)
                    onTapped: panel.levelUpOnce(slot.index)
                    onInfo: panel.showInfo(slot.index)
                }
            }
        }
    }
    Button {
        id: buyAll
        visible: tab.chosen
        objectName: "BuyAll"
        x: (parent.width - tab.besideWidth - width) / 2
        anchors.bottom: parent.bottom
        width: 360
        height: tab.compact ? Theme.touchTarget : implicitHeight
        // The rows' level-ups are the screen's main action; buying them all at once comes second.
        variant: "secondary"
        label: "heroes.skills.buy_all"
        icon: "icons/coin.svg"
        interactable: panel.anyAffordable
        onClicked: panel.Maxout()
    }
}
