import QtQuick
import Engine
import Brindlemark

// The strip across the top of the game: gold, mana, dust and gems; under it, over the sky of the
// battlefield, the stage with its five waves and the health left in the wave.
Item {
    id: panel
    objectName: "ResourcePanel"
    height: Display.safeTop + Theme.topPanel
    property alias behaviour: script
    // Where the stage strip ends below the panel, for what stands under it.
    readonly property real stageBottom: stageStrip.y + stageStrip.height
    // On a short screen the upper rank's health bars reach up under the strip, where the boss
    // timer stands on a tall one: while it shows, the wave's health gives it the right of its row.
    property bool timerBeside: false
    // A boss stage, whose boss the strip marks, until its boss falls and the next stage begins.
    readonly property bool bossStage: bossMarker.visible || bossPicture.visible
    readonly property rect timerSlot: Qt.rect(stageStrip.x + healthBar.x + healthBar.width + 8,
                                              stageStrip.y + healthBar.y,
                                              healthBar.fullWidth - healthBar.width - 8, healthBar.height)

    ResourcePanelScript {
        id: script
        goldCounter: gold
        manaCounter: mana
        dustCounter: dust
        gemsCounter: gems
        stageText: medallion
        stageRight: nextStage
        bossIcon: bossPicture
        defaultBossImage: bossMarker
        bossSprites: [
            { name: "boss_Mordred", art: "hud/boss_mordred.svg" },
            { name: "boss_Celt_1", art: "hud/boss_crown.svg" },
            { name: "boss_Dwarf_1", art: "hud/boss_crown.svg" },
            { name: "boss_Goblin_1", art: "hud/boss_crown.svg" },
            { name: "boss_Golem_1", art: "hud/boss_crown.svg" },
            { name: "boss_Knight_1", art: "hud/boss_crown.svg" },
            { name: "boss_Mage_1", art: "hud/boss_crown.svg" },
            { name: "boss_Pirate_1", art: "hud/boss_crown.svg" },
            { name: "boss_Samurai_1", art: "hud/boss_crown.svg" },
            { name: "boss_Skeleton_1", art: "hud/boss_crown.svg" }
        ]
        waves: waveMarkers
        waveIcons: ["hud/wave_current.svg", "hud/wave_done.svg", "hud/wave_next.svg"]
        waveHealth: healthBar
    }

    // The panel's ground and its gold rule take no touch: out of the search for a control under each.
    Rectangle {
        anchors.fill: parent
        enabled: false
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
        enabled: false
        color: Theme.goldDark
    }
    // The counters' row stands this far below the panel's top.
    readonly property real countersTop: Theme.countersTop
    Row {
        x: 14
        y: Display.safeTop + panel.countersTop
        spacing: 10
        ResourceCounter { id: gold; objectName: "GoldCounter"; iconName: "GoldIcon"; icon: "icons/coin.svg" }
        ResourceCounter { id: mana; objectName: "ManaCounter"; iconName: "ManaIcon"; icon: "icons/mana.svg" }
        ResourceCounter { id: dust; objectName: "DustCounter"; iconName: "DustIcon"; icon: "icons/dust.svg" }
        ResourceCounter {
            id: gems
            objectName: "GemsCounter"
            iconName: "GemsIcon"
            icon: "icons/gem.svg"
            // A touch as tall as a control, from the panel's top edge down over its foot, short of
            // the stage strip: the counter is drawn as before.
            Pressable {
                objectName: "GemsButton"
                y: -panel.countersTop
                width: parent.width
                height: Theme.touchTarget
                onClicked: script.OnClickGemsButton()
            }
        }
    }

    // The stage: its number in a medallion, the waves in a row, and what the next stage brings.
    Item {
        id: stageStrip
        objectName: "StageStrip"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 8
        width: 420
        height: 112

        Picture {
            id: medallion
            // Its label takes touches, as every label does.
            enabled: true
            x: 0
            y: 0
            width: 76
            height: 76
            objectName: "StageNumber"
            property string text: ""
            art: "hud/stage_medallion.svg"
            Label {
                anchors.fill: parent
                // Inside the rim, with room for a three-figure stage at the counters' size.
                anchors.margins: 12
                literal: true
                content: medallion.text
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: Theme.counter
                font.weight: Font.Black
                color: Theme.shine
                outlined: true
            }
        }
        Row {
            id: waveMarkers
            objectName: "WaveMarkers"
            // Pictures only: out of the search for a control under each touch.
            enabled: false
            anchors.verticalCenter: medallion.verticalCenter
            x: medallion.width + 12
            spacing: 4
            Repeater {
                model: 5
                Picture { width: 48; height: 48 }
            }
        }
        Item {
            x: waveMarkers.x + waveMarkers.width + 10
            width: 76
            height: 76
            Picture {
                id: nextStage
                // Its label takes touches, as every label does.
                enabled: true
                objectName: "NextStage"
                property string text: ""
                anchors.centerIn: parent
                // Wide enough for a four-figure stage at the smallest type.
                width: 64
                height: 64
                art: "hud/stage_medallion.svg"
                opacity: 0.9
                Label {
                    anchors.fill: parent
                    anchors.margins: 8
                    literal: true
                    content: nextStage.text
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: Theme.caption
                    font.weight: Font.Black
                    color: Theme.shine
                    outlined: true
                }
            }
            Picture {
                id: bossPicture
                objectName: "BossIcon"
                anchors.centerIn: parent
                nativeSize: true
                visible: false
            }
            Picture {
                id: bossMarker
                objectName: "BossMarker"
                anchors.centerIn: parent
                width: 56
                height: 56
                art: "hud/boss_marker.svg"
                visible: false
            }
        }
        ProgressBar {
            id: healthBar
            objectName: "WaveHealth"
            readonly property real fullWidth: 340
            x: (parent.width - fullWidth) / 2
            y: medallion.height + 6
            width: panel.timerBeside ? 200 : fullWidth
            height: 28
            fill: "red"
        }
    }
}
