import QtQuick
import Engine
import Brindlemark

// The shop screen of the navigation bar: the packs, slots and vendor tabs under the shop's ribbon.
Node {
    id: panel
    property PopupScript popupScript: null
    property PacksPanelScript packsScript: null
    // The shop button's badge anchor: its red dot goes when the shop shows.
    property Item navBadge: null
    anchors.fill: parent
    active: false

    ButtonFocus { button: panel.navBadge }

    ShopTabsScript {
        id: tabs
        packs: packsButton
        slots: slotsButton
        chests: vendorButton
        packTab: packs
        slotsTab: slots
        chestsTab: vendor
    }

    Frame {
        id: frame
        anchors.fill: parent
        anchors.topMargin: 40
        variant: "panel"
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: "nav.shop"
        }
        Row {
            id: tabRow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 64
            Tab {
                id: packsButton
                objectName: "PacksTabButton"
                width: 218
                label: "shop.tab.packs"
                icon: "icons/gem.svg"
                look: tabs.selected === 0 ? "active_1st" : "inactive_right_sep"
            }
            Tab {
                id: slotsButton
                objectName: "SlotsTabButton"
                width: 218
                label: "shop.tab.slots"
                icon: "icons/chest.svg"
                look: tabs.selected === 1 ? "active_middle" : (tabs.selected === 0 ? "inactive_right_sep" : "inactive_left_sep")
            }
            Tab {
                id: vendorButton
                objectName: "VendorTabButton"
                width: 218
                label: "shop.tab.vendor"
                icon: "icons/coin.svg"
                look: tabs.selected === 2 ? "active_last" : "inactive_left_sep"
            }
        }

        // Each tab's page fills the frame below the tab row.
        Node {
            id: packs
            objectName: "PacksTab"
            x: 16
            y: tabRow.y + tabRow.height + 10
            width: parent.width - 32
            height: parent.height - y - 16
            PacksTab { script: panel.packsScript }
        }
        Node {
            id: slots
            objectName: "SlotsTab"
            // Shown only when its tab is chosen: the shop's first frame builds the packs alone.
            active: false
            x: 16
            y: tabRow.y + tabRow.height + 10
            width: parent.width - 32
            height: parent.height - y - 16
            SlotsTab {}
        }
        // The vendor's page: its chests, drops and essentials go inside.
        Node {
            id: vendor
            objectName: "VendorTab"
            // Shown only when its tab is chosen: the shop's first frame builds the packs alone.
            active: false
            x: 16
            y: tabRow.y + tabRow.height + 10
            width: parent.width - 32
            height: parent.height - y - 16
            VendorTab {}
        }
    }
}
