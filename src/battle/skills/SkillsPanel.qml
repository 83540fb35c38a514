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

    ScrollView {
        id: list
        visible: tab.chosen
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buyAll.top
        anchors.bottomMargin: tab.compact ? 4 : 12
        // Closed up, the list shows two or three rows whole: its thumb says the rest lie below.
        thumbAtRest: tab.compact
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
                    view: panel.rows[slot.index] || ({})
                    onHeld: panel.onHoldLevelUp(slot.index)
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
        label: "heroes.skills.buy_all"
        icon: "icons/coin.svg"
        interactable: panel.anyAffordable
        onClicked: panel.Maxout()
    }
}
