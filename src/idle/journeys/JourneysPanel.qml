import QtQuick
import Engine
import Brindlemark

// The journeys panel of the Buffs tab: five slots across the top, the journeys on offer below, and
// the slot view over them.
Node {
    id: panel
    anchors.fill: parent
    active: false
    // The slots, where the badges mark a journey that can be finished for free.
    readonly property var slotButtons: [slot1, slot2, slot3, slot4, slot5]
    readonly property alias script: journeysScript
    // The slot view is up: the panel's close cross gives way to the view's.
    readonly property bool popupShown: slotView.active

    BuffsTabsScript {
        journeysBtn: journeysTab
        potionsBtn: potionsTab
        spellsBtn: spellsTab
        journeys: journeysContent
    }

    JourneysPanelScript {
        id: journeysScript
        slotButtons: [slot1, slot2, slot3, slot4, slot5]
        journeysList: list
        bulkButton: bulk
        slotView: slotView
    }

    ScreenFrame {
        id: frame
        // A short screen lays the panel closer, the slots shorter and the unfolded journey tighter, so
        // that the first journey's button stays in sight at full size. In a shorter room still (a 3:4
        // screen under a notch) the bulk button stands under the journeys, a drag away, and the list
        // takes its place, the slots and the gaps a little shorter still, so that a journey's button
        // stays in sight with two rows of requirements too; only a shorter room than that draws the
        // panel a little smaller. The bulk button goes under the journeys as well where the journey
        // unfolded does not fit the room it leaves (three rows of requirements on a 3:4 screen).
        host: panel
        tallest: 900
        shortest: 716
        smallest: 620
        title: "journeys.title"
        readonly property real gap: closer(12, 2)
        readonly property real listTopUnderBulk: slots.y + closer(140, 92) + gap + Theme.touchTarget + gap
        readonly property real listFootMargin: closer(24, 8)
        readonly property bool bulkBelow: height < shortest
            || (bulk.visible && list.expandedNeed > journeysContent.height - listTopUnderBulk - listFootMargin)
        Row {
            id: tabs
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.closer(50, 42)
            Tab { id: journeysTab; objectName: "JourneysTab"; width: 220; label: "buffs.journeys"; icon: "nav/buffs.svg" }
            Tab { id: potionsTab; objectName: "PotionsTab"; width: 220; label: "buffs.potions"; icon: "icons/mana.svg" }
            Tab { id: spellsTab; objectName: "SpellsTab"; width: 220; label: "buffs.spells"; icon: "icons/dust.svg" }
        }
        Item {
            id: journeysContent
            anchors.fill: parent
            anchors.topMargin: tabs.y + tabs.height
        Row {
            id: slots
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.closer(12, 4)
            spacing: 10
            readonly property real slotHeight: frame.bulkBelow ? Theme.touchTarget : frame.closer(140, 92)
            JourneySlotButton { id: slot1; objectName: "JourneySlot1"; height: slots.slotHeight }
            JourneySlotButton { id: slot2; objectName: "JourneySlot2"; height: slots.slotHeight }
            JourneySlotButton { id: slot3; objectName: "JourneySlot3"; height: slots.slotHeight }
            JourneySlotButton { id: slot4; objectName: "JourneySlot4"; height: slots.slotHeight }
            JourneySlotButton { id: slot5; objectName: "JourneySlot5"; height: slots.slotHeight }
        }
        Button {
            id: bulk
            objectName: "BulkJourneys"
            parent: frame.bulkBelow ? bulkFoot : journeysContent
            variant: "secondary"
            label: "journeys.bulk"
            width: 360
            height: Theme.touchTarget
            anchors.horizontalCenter: parent.horizontalCenter
            y: frame.bulkBelow ? 0 : slots.y + slots.height + frame.gap
            ButtonWithSound {}
        }
        ScrollView {
            id: scroller
            x: 24
            y: bulk.visible && !frame.bulkBelow ? frame.listTopUnderBulk : slots.y + slots.height + (frame.bulkBelow ? 4 : frame.closer(16, 8))
            width: parent.width - 48
            height: parent.height - y - (frame.bulkBelow ? 4 : frame.listFootMargin)
            thumbAtRest: frame.bulkBelow
            JourneyList {
                id: list
                objectName: "JourneyList"
                width: scroller.width
                spacing: 12
                frame: frame
                view: scroller
            }
            Item {
                id: bulkFoot
                visible: frame.bulkBelow
                width: scroller.width
                height: bulk.visible ? bulk.height : 0
            }
        }
        Label {
            visible: list.emptyShown
            anchors.centerIn: scroller
            width: scroller.width - 60
            content: "journeys.none_left"
            horizontalAlignment: Text.AlignHCenter
            color: Theme.parchment
            font.pixelSize: Theme.body + 2
        }
        }
    }

    JourneySlotView {
        id: slotView
        objectName: "JourneySlotView"
        anchors.fill: parent
        active: false
    }
}
