import QtQuick
import Engine

// Every control of the game on one sheet, in the current language: what the gallery shows to
// check the skin at a glance.
Node {
    id: sheet
    objectName: "WidgetSheet"

    Rectangle { anchors.fill: parent; color: Theme.night }

    // The panel keeps inside the safe area, its ribbon included, and shrinks whole into a short
    // screen rather than run past its foot.
    Frame {
        readonly property real topEdge: Display.safeTop + 54
        readonly property real roomBelow: sheet.height - topEdge - Display.safeBottom - 16
        variant: "panel"
        x: 24
        y: topEdge
        width: parent.width - 48
        height: controls.y + controls.height + 40
        transformOrigin: Item.Top
        scale: Math.min(1, roomBelow / height)

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -44
            width: 460
            title: "options.title"
        }
        CloseButton { x: parent.width - width + 16; y: -34 }

        Column {
            id: controls
            x: 36
            y: 70
            width: parent.width - 72
            spacing: 18

            Row {
                spacing: 16
                Button { width: 300; label: "loading.retry"; price: "2.40K"; priceIcon: "icons/coin.svg" }
                Button { width: 300; label: "loading.retry"; price: "46.0K"; priceIcon: "icons/coin.svg"; affordable: false }
            }
            Row {
                spacing: 16
                Button { width: 196; variant: "secondary"; label: "options.contact" }
                Button { width: 196; variant: "danger"; label: "options.terms" }
                Button { width: 196; label: "options.privacy"; interactable: false }
            }
            // The tabs share the row by their words, as the heroes screen's do: a long Russian
            // "sound effects" takes the room the short ones leave, and keeps to one line.
            Row {
                id: sheetTabs
                spacing: 0
                readonly property real words: effectsTab.fullWidth + musicTab.fullWidth + languageTab.fullWidth
                function share(full) {
                    return words <= controls.width ? full + (controls.width - words) / 3 : full * controls.width / words
                }
                Tab { id: effectsTab; objectName: "EffectsTab"; width: sheetTabs.share(fullWidth); look: "active_1st"; label: "options.effects"; icon: "icons/sword.svg" }
                Tab { id: musicTab; objectName: "MusicTab"; width: sheetTabs.share(fullWidth); look: "inactive_right_sep"; label: "options.music"; icon: "icons/music.svg" }
                Tab { id: languageTab; objectName: "LanguageTab"; width: sheetTabs.share(fullWidth); look: "inactive"; label: "options.language"; icon: "icons/language.svg" }
            }
            Row {
                spacing: 24
                Toggle { value: 1 }
                Toggle { value: 0 }
                Slider { width: 300; maximum: 100; value: 60 }
            }
            Column {
                spacing: 10
                ProgressBar { width: 620; height: 34; value: 0.72; fill: "gold"; text: "22.2K / 30.0K" }
                ProgressBar { width: 620; height: 24; value: 0.55; fill: "green" }
                ProgressBar { width: 620; height: 24; value: 0.35; fill: "red" }
                ProgressBar { width: 620; height: 24; value: 0.9; fill: "mana" }
            }
            Row {
                spacing: 18
                IconButton { icon: "icons/settings.svg" }
                IconButton { icon: "icons/profile.svg"; caption: "12" }
                IconButton { icon: "icons/stats.svg"; interactable: false }
                Item {
                    width: 96
                    height: 96
                    IconButton { icon: "icons/chest.svg" }
                    Badge { x: 64; y: -6; count: "3" }
                }
                RadialFill { width: 96; height: 96; source: "image://art/icons/hourglass.svg"; fill: 0.65 }
            }
            Row {
                spacing: 16
                Frame {
                    variant: "card"
                    width: 300
                    height: 124
                    Label {
                        anchors.fill: parent
                        anchors.margins: 20
                        content: "options.special_damage"
                        title: true
                        color: Theme.ink
                        font.pixelSize: Theme.rowTitle
                        wrapMode: Text.WordWrap
                    }
                }
                Frame {
                    variant: "well"
                    width: 300
                    height: 124
                    Label {
                        anchors.fill: parent
                        anchors.margins: 20
                        content: "loading.no_connection.text"
                        wrapMode: Text.WordWrap
                        font.pixelSize: Theme.caption
                    }
                }
            }
            TextField { width: 616; text: "Merlin <3"; placeholder: "options.name" }
            Row {
                spacing: 14
                Repeater {
                    model: ["coin", "mana", "dust", "gem", "relic", "crystal", "rune", "chest", "star", "lock"]
                    Picture {
                        required property string modelData
                        width: 52
                        height: 52
                        art: "icons/" + modelData + ".svg"
                    }
                }
            }
        }
    }
}
