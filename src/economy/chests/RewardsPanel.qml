import QtQuick
import Engine
import Brindlemark

// The rewards screen of the navigation bar: the chests tab with the twelve chest slots, and the
// missions tab.
Node {
    id: panel
    property ChestPopup chestPopup: null
    property OpenChestWindow openChestWindow: null
    property PopupScript popupScript: null
    readonly property alias chestsWindow: chestsScript
    readonly property alias chestsTab: chestsTab
    readonly property alias missionsTab: missionsTab
    readonly property alias missionPanel: missionsPanel.script
    readonly property alias tabs: tabs
    anchors.fill: parent
    active: false

    RewardsTabScript {
        id: tabs
        chestsBtn: chestsTab
        missionsBtn: missionsTab
        chestsPanel: chests
        missionsPanel: missions
    }

    Frame {
        anchors.fill: parent
        anchors.topMargin: 40
        variant: "panel"
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: "nav.rewards"
        }
        Row {
            id: tabRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            Tab {
                id: chestsTab
                objectName: "ChestsTab"
                width: 300
                label: "rewards.tab.chests"
                icon: "icons/chest.svg"
                look: tabs.selected === 0 ? "active_1st" : "inactive_right_sep"
            }
            Tab {
                id: missionsTab
                objectName: "MissionsTab"
                width: 300
                label: "rewards.tab.missions"
                icon: "icons/star.svg"
                look: tabs.selected === 1 ? "active_last" : "inactive_left_sep"
            }
        }

        Node {
            id: chests
            objectName: "ChestsWindow"
            x: 20
            y: tabRow.y + tabRow.height + 14
            width: parent.width - 40
            height: parent.height - y - 24

            ButtonFocus { button: chestsTab }
            RewardsChestsWindow {
                id: chestsScript
                slotViews: [s0.item, s1.item, s2.item, s3.item, s4.item, s5.item, s6.item, s7.item, s8.item,
                    s9.item, s10.item, s11.item]
                chestPopup: panel.chestPopup
                openChestWindow: panel.openChestWindow
                popupScript: panel.popupScript
            }
            // The four rows of slots scroll where a short screen has no room for them all.
            ScrollView {
                id: slotsView
                objectName: "ChestSlotsView"
                anchors.fill: parent
                clip: contentHeight > height
                Grid {
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: 3
                    spacing: 10
                    ChestSlot { id: s0; slotIndex: 0 }
                    ChestSlot { id: s1; slotIndex: 1 }
                    ChestSlot { id: s2; slotIndex: 2 }
                    ChestSlot { id: s3; slotIndex: 3 }
                    ChestSlot { id: s4; slotIndex: 4 }
                    ChestSlot { id: s5; slotIndex: 5 }
                    ChestSlot { id: s6; slotIndex: 6 }
                    ChestSlot { id: s7; slotIndex: 7 }
                    ChestSlot { id: s8; slotIndex: 8 }
                    ChestSlot { id: s9; slotIndex: 9 }
                    ChestSlot { id: s10; slotIndex: 10 }
                    ChestSlot { id: s11; slotIndex: 11 }
                }
            }
        }

        // The missions tab holds the missions panel, below the tabs.
        Node {
            id: missions
            objectName: "MissionsTabContent"
            x: 20
            y: tabRow.y + tabRow.height + 14
            width: parent.width - 40
            height: parent.height - y - 24
            ButtonFocus { button: missionsTab }
            MissionsPanel { id: missionsPanel; active: true }
        }
    }
}
