import QtQuick
import Engine
import Brindlemark

// The four balances in a row, for a screen that places them.
Node {
    objectName: "SimpleResources"
    width: counters.width
    height: counters.height

    SimpleResourcePanel { gold: gold; mana: mana; dust: dust; gem: gem }
    Row {
        id: counters
        spacing: 8
        ResourceCounter { id: gold; objectName: "SimpleGold"; icon: "icons/coin.svg" }
        ResourceCounter { id: mana; objectName: "SimpleMana"; icon: "icons/mana.svg" }
        ResourceCounter { id: dust; objectName: "SimpleDust"; icon: "icons/dust.svg" }
        ResourceCounter { id: gem; objectName: "SimpleGems"; icon: "icons/gem.svg" }
    }
}
