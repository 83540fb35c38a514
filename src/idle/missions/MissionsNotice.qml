import QtQuick
import QtQuick.Particles
import Engine
import Brindlemark

// The missions notice on the battle screen: the span of the mission that has come furthest, what it
// asks and its bar, or "Completed!" with a tick and two bursts of sparks once it is done. A tap
// opens the missions.
Node {
    id: root
    property RewardsTabScript rewardsTabScript: null
    width: 330
    height: 96

    MissionsNotification {
        id: script
        rewardsTabScript: root.rewardsTabScript
        fx1: stars
        fx2: glints
    }

    Pressable {
        id: notice
        objectName: "MissionsNotice"
        anchors.fill: parent
        visible: script.shown
        onClicked: script.OnClick()

        Frame {
            anchors.fill: parent
            variant: "well"
            scale: notice.down ? 0.97 : 1
            Picture {
                objectName: "MissionsNoticeSpan"
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 60
                art: script.art
            }
            Label {
                objectName: "MissionsNoticeText"
                x: 80
                y: 6
                width: parent.width - 90 - (done.visible ? 40 : 0)
                height: 44
                content: script.text
                literal: !script.complete
                horizontalAlignment: Text.AlignLeft
                color: script.complete ? Theme.gold : Theme.shine
                font.pixelSize: Theme.caption
            }
            Picture {
                id: done
                objectName: "MissionsNoticeDone"
                visible: script.complete
                anchors.right: parent.right
                anchors.rightMargin: 10
                y: 8
                width: 36
                height: 36
                art: "icons/check.svg"
            }
            ProgressBar {
                x: 80
                y: 54
                width: parent.width - 92
                height: 28
                fill: script.complete ? "green" : "gold"
                value: script.ratio
                // A bar without a text takes no touch: out of the search for a control under each one.
                enabled: false
            }
        }
        // Gold stars thrown up from the tick, and glints along the bar.
        ParticleSystem {
            anchors.fill: parent
            running: false
            // Sparks take no touch (an emitter's own enabled flag is another).
            enabled: false
            Particles { id: stars }
            ImageParticle { source: Theme.art("icons/star.svg"); rotationVariation: 40 }
            Emitter {
                x: parent.width - 48
                y: 10
                width: 40
                height: 40
                enabled: false
                emitRate: 40
                lifeSpan: 700
                lifeSpanVariation: 200
                size: 22
                endSize: 8
                velocity: AngleDirection { angle: 270; angleVariation: 70; magnitude: 160; magnitudeVariation: 60 }
                acceleration: PointDirection { y: 260 }
            }
        }
        ParticleSystem {
            anchors.fill: parent
            running: false
            // Sparks take no touch (an emitter's own enabled flag is another).
            enabled: false
            Particles { id: glints }
            ImageParticle { source: Theme.art("fx/merlin-hit.svg"); color: "#FFF0B0"; alpha: 0.9 }
            Emitter {
                x: 80
                y: 54
                width: parent.width - 92
                height: 28
                enabled: false
                emitRate: 50
                lifeSpan: 500
                size: 18
                endSize: 2
                velocity: PointDirection { y: -40; yVariation: 30; xVariation: 30 }
            }
        }
    }
}
