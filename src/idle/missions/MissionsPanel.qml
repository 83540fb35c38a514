import QtQuick
import Engine
import Brindlemark

// The missions of the Rewards panel: a section for each span with its timer, cards and pips.
Node {
    id: panel
    anchors.fill: parent
    active: false

    MissionPanelScript {
        id: script
        sections: sections
    }

    Frame {
        anchors.fill: parent
        anchors.topMargin: 40
        variant: "panel"
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 420
            title: "missions.title"
        }
        ScrollView {
            x: 24
            y: 56
            width: parent.width - 48
            height: parent.height - y - 24
            spacing: 18
            Repeater {
                id: sections
                objectName: "MissionSections"
                property bool busy: false
                model: []
                Column {
                    id: section
                    required property var modelData
                    width: parent ? parent.width : 600
                    spacing: 10
                    Item {
                        width: section.width
                        height: 52
                        Label {
                            x: 8
                            width: 300
                            height: 52
                            content: ["missions.daily", "missions.weekly", "missions.monthly"][section.modelData.span]
                            title: true
                            color: Theme.gold
                            font.pixelSize: Theme.rowTitle
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8
                            Picture { width: 32; height: 32; art: "icons/hourglass.svg" }
                            Label {
                                width: 150
                                height: 32
                                literal: true
                                content: section.modelData.timer
                                color: Theme.parchment
                                font.pixelSize: Theme.caption
                                font.bold: true
                            }
                        }
                    }
                    Repeater {
                        model: section.modelData.cards
                        MissionCard {
                            required property var modelData
                            width: section.width
                            card: modelData
                            busy: sections.busy
                            onCollect: script.collect(section.modelData.span, modelData.id)
                        }
                    }
                    Label {
                        visible: section.modelData.cards.length === 0
                        width: section.width
                        height: 60
                        horizontalAlignment: Text.AlignHCenter
                        content: "missions.all_done"
                        color: Theme.parchment
                        font.pixelSize: Theme.body
                    }
                    // One pip for each mission collected this period.
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        Repeater {
                            model: 6
                            Rectangle {
                                required property int index
                                width: 22
                                height: 22
                                radius: 11
                                color: index < section.modelData.collected ? Theme.green : Theme.slateDark
                                border.color: Theme.goldDark
                                border.width: 2
                            }
                        }
                    }
                }
            }
        }
    }
}
