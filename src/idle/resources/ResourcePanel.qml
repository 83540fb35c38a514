import QtQuick
import Engine
import Brindlemark

// The strip across the top of the game: gold, mana, dust and gems.
Item {
    id: panel
    objectName: "ResourcePanel"
    height: Display.safeTop + 84
    property alias behaviour: script

    ResourcePanelScript {
        id: script
        goldCounter: gold
        manaCounter: mana
        dustCounter: dust
        gemsCounter: gems
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.slateDark }
            GradientStop { position: 1.0; color: Theme.slate }
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 4
        color: Theme.goldDark
    }
    Row {
        x: 14
        y: Display.safeTop + 12
        spacing: 10
        ResourceCounter { id: gold; objectName: "GoldCounter"; icon: "icons/coin.svg" }
        ResourceCounter { id: mana; objectName: "ManaCounter"; icon: "icons/mana.svg" }
        ResourceCounter { id: dust; objectName: "DustCounter"; icon: "icons/dust.svg" }
        ResourceCounter { id: gems; objectName: "GemsCounter"; icon: "icons/gem.svg" }
    }
}
