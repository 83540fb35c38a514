pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The character library: every hero by tier and every enemy by variant, with a bar for how many of
// each the player has unlocked. A tap opens the info popup.
Node {
    id: screen
    objectName: "LibraryPanel"

    // The info popup lies over the whole screen, so its host supplies it.
    property HeroPopup heroPopup: null

    LibraryScreen {
        id: library
        heroPopup: screen.heroPopup
    }

    ScrollView {
        objectName: "LibraryList"
        anchors.fill: parent
        spacing: 12

        Label { width: parent.width; height: 50; content: "library.heroes"; title: true; outlined: true; horizontalAlignment: Text.AlignHCenter }
        ProgressBar {
            objectName: "HeroesUnlocked"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            value: library.heroesUnlocked / library.heroPanels
            text: library.heroesUnlocked + " / " + library.heroPanels
        }
        Repeater {
            model: library.heroRows
            Row {
                id: heroRow
                required property int index
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Label {
                    width: 150
                    height: 156
                    // The hero's name in the player's language.
                    content: "heroes." + heroRow.modelData.name.toLowerCase() + ".name"
                    title: true
                    outlined: true
                }
                Repeater {
                    model: heroRow.modelData.panels
                    LibraryPortrait {
                        required property int index
                        required property var modelData
                        objectName: "Library" + heroRow.modelData.name + (index + 1)
                        info: modelData
                        onClicked: library.onHeroPanel(heroRow.index, index)
                    }
                }
            }
        }

        Item { width: 1; height: 16 }
        Label { width: parent.width; height: 50; content: "library.enemies"; title: true; outlined: true; horizontalAlignment: Text.AlignHCenter }
        ProgressBar {
            objectName: "EnemiesUnlocked"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 480
            fill: "red"
            value: library.enemiesUnlocked / library.enemyPanels
            text: library.enemiesUnlocked + " / " + library.enemyPanels
        }
        Repeater {
            model: library.enemyRows
            Row {
                id: enemyRow
                required property int index
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Label {
                    width: 150
                    height: 156
                    content: "library.enemy." + enemyRow.modelData.name
                    title: true
                    outlined: true
                }
                Repeater {
                    model: enemyRow.modelData.panels
                    LibraryPortrait {
                        required property int index
                        required property var modelData
                        objectName: "LibraryEnemy" + enemyRow.modelData.name + (index + 1)
                        enemy: true
                        info: modelData
                        onClicked: library.onEnemyPanel(enemyRow.index, index)
                    }
                }
            }
        }
        Item { width: 1; height: 24 }
    }
}
