pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The hero picker of a journey's seat: one portrait per roster pair, with its star total, or the
// reason it cannot go.
Node {
    id: popup
    objectName: "JourneyHeroPicker"
    anchors.fill: parent
    PopupCover {}

    JourneyHeroPicker { id: picker }
    // A visible way out besides a tap beside it; it opens and closes without a sound of its own.
    BasePopup { closeButton: close; playSound: false }

    Frame {
        variant: "popup"
        width: 660
        height: 640
        anchors.centerIn: parent
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 440
            title: "journeys.pick_hero"
        }
        CloseButton {
            id: close
            objectName: "JourneyHeroPickerClose"
            x: parent.width - width + 18
            y: -30
        }
        Grid {
            x: 45
            y: 60
            columns: 3
            spacing: 20
            Repeater {
                model: picker.portraits
                Pressable {
                    id: place
                    required property var modelData
                    required property int index
                    objectName: "PickHero" + index
                    width: 170
                    height: 250
                    onClicked: picker.journeyHeroSelectionOnPointerUp(index)
                    Frame {
                        anchors.fill: parent
                        variant: place.modelData.locked ? "well" : "card"
                        scale: place.down ? 0.96 : 1
                        Picture {
                            x: 10
                            y: 10
                            width: parent.width - 20
                            height: parent.height - 70
                            art: place.modelData.locked ? place.modelData.lockedArt : place.modelData.art
                            grey: place.modelData.locked
                        }
                        // Away or seated already: the card goes dark behind a padlock, and why reads
                        // centred on a dark band across the portrait, like the game's other labels
                        // over art.
                        Rectangle {
                            visible: place.modelData.mask !== ""
                            anchors.fill: parent
                            anchors.margins: 6
                            radius: 12
                            color: "#AA141C30"
                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                y: 30
                                width: 56
                                height: 56
                                art: "icons/lock.svg"
                            }
                            // The portrait's width, the padlock and the band together in its middle.
                            Rectangle {
                                objectName: "PickHeroBand" + place.index
                                x: 4
                                y: 96
                                width: parent.width - 8
                                height: 64
                                color: "#E0141C30"
                                Label {
                                    anchors.fill: parent
                                    anchors.leftMargin: 6
                                    anchors.rightMargin: 6
                                    content: place.modelData.mask
                                    outlined: true
                                    horizontalAlignment: Text.AlignHCenter
                                    font.pixelSize: Theme.caption
                                }
                            }
                        }
                        Row {
                            visible: place.modelData.stars !== ""
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.bottom: parent.bottom
                            anchors.bottomMargin: 12
                            spacing: 6
                            Picture { width: 36; height: 36; art: "icons/star.svg" }
                            Label {
                                width: 50
                                height: 36
                                content: place.modelData.stars
                                literal: true
                                title: true
                                color: Theme.ink
                            }
                        }
                        Picture {
                            visible: place.modelData.locked && place.index > 0
                            anchors.centerIn: parent
                            width: 56
                            height: 56
                            art: "icons/lock.svg"
                        }
                    }
                }
            }
        }
    }
}
