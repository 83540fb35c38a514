pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The info popup of a hero tier or an enemy variant: the figure, its name and title, what it is
// like, and its stats from the tables. Shown over the screen that opened it, filled by that screen.
Node {
    id: popup
    objectName: "HeroInfoPopup"
    anchors.fill: parent
    active: false
    PopupCover {}

    property alias behaviour: info

    HeroPopup { id: info }

    // Row titles in the order the tables give the values, and where each section begins.
    readonly property int heroRows: 14
    readonly property int enemyRows: 30
    readonly property var sectionStarts: info.isHero ? [0] : [0, 12, 24]
    function sectionTitle(index) {
        if (info.isHero) return "library.section.stats"
        if (index === 0) return "library.section.loot"
        if (index === 12) return "library.section.base"
        return "library.section.resistances"
    }

    Pressable {
        objectName: "HeroInfoDim"
        anchors.fill: parent
        onClicked: popup.active = false
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }
    // In a short room (a 3:4 screen) the popup reaches from just under the panel's close button to
    // near the room's foot, so that its stats show more than a row at full size.
    readonly property bool shortRoom: popup.height < 800
    readonly property real shortTop: 130
    readonly property real shortFoot: 16
    // Low enough that its close button clears the panel's own in the corner above.
    readonly property real roomyHeight: popup.shortRoom ? popup.height - popup.shortTop - popup.shortFoot : Math.min(1180, popup.height - 220)
    // In a tall room the frame closes round its stats, rather than leave an empty foot under them,
    // and no shorter than keeps the figure's box at its full height.
    readonly property real statsAbove: 454
    readonly property real fittedHeight: popup.shortRoom ? roomyHeight : Math.max(730, Math.min(roomyHeight, statsAbove + stats.contentHeight))
    readonly property real roomyTop: popup.shortRoom ? popup.shortTop : (popup.height - fittedHeight) / 2 + 60
    // Over a panel whose close cross stands where the popup's would (the profile's, lowered by a
    // notch), the frame's top comes down until its cross stands `crossGap` under that cross's
    // foot, given in the popup's coordinates; its own foot stays.
    property real clearBelow: 0
    readonly property real crossGap: 12
    readonly property real crossRise: 30
    readonly property real frameTop: Math.max(roomyTop, clearBelow > 0 ? clearBelow + crossGap + crossRise : 0)
    Frame {
        variant: "popup"
        width: 680
        height: popup.roomyTop + popup.fittedHeight - popup.frameTop
        anchors.horizontalCenter: parent.horizontalCenter
        y: popup.frameTop

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 480
            title: info.isHero ? "library.hero_info" : "library.enemy_info"
        }
        CloseButton {
            objectName: "CloseHeroInfo"
            x: parent.width - width + 18
            y: -popup.crossRise
            onClicked: popup.active = false
        }

        Frame {
            id: stage
            variant: "well"
            x: 36
            y: 70
            width: 250
            // On a short screen the figure's box gives up some height, so that more than a row of
            // the stats below shows at once.
            height: Math.max(popup.shortRoom ? 190 : 220, Math.min(290, parent.height - 440))
            // A swung blade stays inside the box.
            clip: true
            // A hero stands in its own rig and moves as in the showcase; an enemy is drawn still.
            Picture {
                objectName: "HeroInfoPicture"
                visible: info.controller === ""
                anchors.centerIn: parent
                width: parent.width * 0.9 * info.artScale
                height: parent.height * 0.9 * info.artScale
                art: info.art
            }
            ShowcaseModel {
                objectName: "HeroInfoModel"
                visible: info.controller !== ""
                anchors.fill: parent
                anchors.margins: 12
                art: visible ? info.art : ""
                controller: visible ? info.controller : "hero/melee"
                kind: info.kind
            }
        }
        Column {
            x: stage.x + stage.width + 24
            y: 80
            width: parent.width - x - 36
            spacing: 6
            Label {
                objectName: "HeroInfoName"
                width: parent.width
                height: 56
                content: info.heroName
                literal: true
                title: true
                outlined: true
                font.pixelSize: Theme.rowTitle
            }
            Label {
                objectName: "HeroInfoSubtitle"
                width: parent.width
                height: 40
                content: info.subtitle
                literal: true
                color: Theme.gold
            }
            Label {
                objectName: "HeroInfoDescription"
                visible: info.isHero
                width: parent.width
                // Beside the figure's box, and no lower.
                height: Math.min(180, stage.y + stage.height - parent.y - y)
                content: info.description
                color: Theme.parchment
                font.pixelSize: Theme.caption
                verticalAlignment: Text.AlignTop
            }
        }

        Frame {
            variant: "well"
            x: 36
            y: stage.y + stage.height + 18
            width: parent.width - 72
            height: parent.height - y - (popup.shortRoom ? 24 : 40)
            ScrollView {
                id: stats
                objectName: "HeroInfoStats"
                anchors.fill: parent
                anchors.margins: 18
                // Wherever the rows go on past the well's foot, the thumb says so.
                thumbAtRest: true
                spacing: 2
                Repeater {
                    model: info.rows
                    Column {
                        id: entry
                        required property int index
                        required property var modelData
                        readonly property bool opensSection: popup.sectionStarts.indexOf(index) >= 0
                        width: parent ? parent.width : 0
                        visible: entry.modelData.visible === true
                        Label {
                            visible: entry.opensSection
                            width: parent.width
                            height: 46
                            content: popup.sectionTitle(entry.index)
                            color: Theme.gold
                            title: true
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Item {
                            width: parent.width
                            height: 38
                            Label {
                                width: parent.width * 0.62
                                height: parent.height
                                content: (info.isHero ? "library.hero.stat." : "library.enemy.stat.") + entry.index
                                color: Theme.steel
                                font.pixelSize: Theme.caption
                            }
                            // Its right edge keeps clear of the list's thumb, which stays in sight.
                            Label {
                                anchors.right: parent.right
                                anchors.rightMargin: 24
                                width: parent.width * 0.36
                                height: parent.height
                                content: entry.modelData.value
                                literal: true
                                horizontalAlignment: Text.AlignRight
                                font.pixelSize: Theme.caption
                            }
                        }
                    }
                }
            }
        }
    }
}
