pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The journey on offer that is unfolded: its bonus, fee, time, stars and requirements, what it may
// pay, the seats for its heroes, and the button that picks heroes or sends them.
Item {
    id: entry
    property string description: ""
    property string cost: ""
    property bool affordable: true
    property string time: ""
    property bool instant: false
    property string stars: ""
    property bool starsMet: false
    property var requirements: []
    property var seats: []
    property var rewards: []
    property bool launchable: false
    property bool waiting: false
    width: parent ? parent.width : 600
    // In a short screen's list the entry lays itself out closer by its frame's rule, down to what its
    // requirements take; when they take three rows it lays itself out as closely as it can wherever
    // the list's room does not hold it at full lengths, so that its button stays in sight above the
    // list's foot.
    readonly property bool threeRows: requirementsFlow.implicitHeight > 2 * 44 + 8
    readonly property ScreenFrame frame: (parent as JourneyList)?.frame ?? null
    readonly property Flickable view: (parent as JourneyList)?.view ?? null
    readonly property bool closest: threeRows && !(view && Math.max(220, 132 + requirementsFlow.implicitHeight) + 250 <= view.height)
    // With three rows, its height laid out as closely as it may: the panel gives the list more room
    // where even that does not fit. Fewer rows fit the room that the frame's rule leaves them.
    readonly property real leastHeight: threeRows ? 102 + requirementsFlow.implicitHeight + 194 : 0
    function closer(full, least) { return closest ? least : frame ? frame.closer(full, least) : full }
    readonly property real requirementsTop: closer(132, 102)
    readonly property real requirementsFoot: requirementsTop + Math.max(44, requirementsFlow.implicitHeight)
    // What stands under the requirements goes down with them when they take more rows than their
    // place holds (three, with four long ones).
    readonly property real requirementsBottom: Math.max(closer(220, requirementsFoot), requirementsTop + requirementsFlow.implicitHeight)
    height: requirementsBottom + closer(250, 194)
    // Made unfolded: the list brings it into sight.
    Component.onCompleted: {
        const list = parent as JourneyList
        if (list) {
            list.expanded = entry
            list.unfolded = entry
        }
    }

    Frame {
        anchors.fill: parent
        variant: "parchment"

        Label {
            objectName: "JourneyDescription"
            x: 28
            y: entry.closer(20, 12)
            width: parent.width - 56
            height: entry.closer(56, 44)
            literal: true
            content: entry.description
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.rowTitle
            // A bonus with its figure ("Arthur deals ×1.02 damage"): the body face's full-height digits.
            font.weight: Font.Black
        }
        Row {
            x: 28
            y: entry.closer(84, 60)
            spacing: 10
            Picture { width: 36; height: 36; art: "icons/coin.svg" }
            Label {
                width: 150
                height: 36
                literal: true
                content: entry.cost
                color: entry.affordable ? Theme.bodyOnParchment : Theme.redDark
                font.pixelSize: Theme.body
                font.bold: true
            }
            Picture { width: 36; height: 36; art: "icons/hourglass.svg" }
            Label {
                width: 160
                height: 36
                literal: !entry.instant
                content: entry.time
                color: entry.instant ? Theme.goodOnParchment : Theme.bodyOnParchment
                font.pixelSize: Theme.body
                font.bold: true
            }
            Picture { width: 36; height: 36; art: "icons/star.svg" }
            Label {
                width: 90
                height: 36
                literal: true
                content: entry.stars
                color: entry.starsMet ? Theme.goodOnParchment : Theme.noteOnParchment
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
        // Each requirement, ticked once a seated hero meets it; a tap shows them in full, after the
        // stars they add up to. Where a short screen leaves the chips one row, shorter than a touch,
        // the touch reaches up over the fee, the time and the stars, short of the bonus.
        Pressable {
            id: requirementsRow
            objectName: "JourneyRequirementsRow"
            x: 28
            y: Math.min(entry.requirementsTop, entry.requirementsBottom - Theme.touchTarget)
            width: parent.width - 56
            height: entry.requirementsBottom - y
        Flow {
            id: requirementsFlow
            y: entry.requirementsTop - requirementsRow.y
            width: parent.width
            height: entry.requirementsBottom - entry.requirementsTop
            spacing: 8
            Repeater {
                model: entry.requirements
                Rectangle {
                    id: chip
                    required property var modelData
                    width: reqText.implicitWidth + 62
                    height: 44
                    radius: 22
                    color: chip.modelData.met ? "#3372CC3E" : "#22000000"
                    border.color: chip.modelData.met ? Theme.greenLip : Theme.leather
                    border.width: chip.modelData.met ? 3 : 2
                    Picture {
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: 36
                        height: 36
                        art: chip.modelData.art
                    }
                    Text {
                        id: reqText
                        x: 46
                        anchors.verticalCenter: parent.verticalCenter
                        text: Localizer.tr(chip.modelData.text)
                        color: Theme.bodyOnParchment
                        font.family: Theme.bodyFamily
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }
        }
        Label {
            x: 28
            y: entry.requirementsBottom + 6
            width: 200
            height: 30
            content: "journeys.rewards"
            color: Theme.noteOnParchment
            font.pixelSize: Theme.caption
            font.bold: true
        }
        Row {
            id: rewardsRow
            objectName: "JourneyRewards"
            x: 28
            y: entry.requirementsBottom + entry.closer(38, 36)
            spacing: 8
            // A count keeps to the corner beside its picture's foot, past this share of the
            // picture's width, and runs on to the right where it is wider than the corner.
            readonly property real footEnd: 0.78
            readonly property real countGap: 4
            // Counts of three figures with three seats beside them leave the pictures less room:
            // they draw a little smaller rather than reach under the seats.
            readonly property real room: seatRow.x - x - 16
            readonly property real pictureSize: Math.min(entry.closer(64, 56), fitting())
            function fitting(): real {
                let counted = 0
                let counts = 0
                for (const reward of entry.rewards)
                    if (reward.amount.length > 0) {
                        counted += 1
                        counts += countMetrics.advanceWidth(reward.amount) + countGap
                    }
                const n = entry.rewards.length
                return (room - (n - 1) * spacing - counts) / Math.max(1, n - (1 - footEnd) * counted)
            }
            FontMetrics {
                id: countMetrics
                font.family: Theme.bodyFamily
                font.weight: Font.Black
                font.pixelSize: Theme.caption
            }
            Repeater {
                model: entry.rewards
                Item {
                    id: reward
                    required property var modelData
                    required property int index
                    width: art.width + Math.max(0, count.width + rewardsRow.countGap - (art.width - foot.x - foot.width))
                    height: art.height
                    Picture {
                        id: art
                        width: rewardsRow.pictureSize
                        height: width
                        art: reward.modelData.art
                    }
                    // The foot the pictures stand on, across the middle of their floor (a cup's,
                    // a chest's): two or three figures beside it read clear of it and still stand
                    // with their picture.
                    Item {
                        id: foot
                        objectName: "JourneyRewardFoot" + reward.index
                        x: art.width * (1 - rewardsRow.footEnd)
                        y: art.height * 0.75
                        width: art.width * (2 * rewardsRow.footEnd - 1)
                        height: art.height - y
                    }
                    // In ink on the parchment, with a halo of it where the count meets the
                    // picture: a white count is lost on the card.
                    Label {
                        id: count
                        objectName: "JourneyRewardCount" + reward.index
                        anchors.left: foot.right
                        anchors.leftMargin: rewardsRow.countGap / 2
                        anchors.bottom: art.bottom
                        width: implicitWidth
                        height: 26
                        literal: true
                        content: reward.modelData.amount
                        outlined: true
                        color: Theme.ink
                        styleColor: Theme.parchment
                        font.weight: Font.Black
                        font.pixelSize: Theme.caption
                    }
                }
            }
        }
        // The seats: a tap on a filled one empties it, on an empty one seats the next free hero.
        Row {
            id: seatRow
            objectName: "Seats"
            anchors.right: parent.right
            anchors.rightMargin: 28
            y: entry.requirementsBottom + 6
            spacing: 8
            // Seats no lower than a touch needs.
            readonly property real seatHeight: entry.closer(100, Theme.touchTarget)
            JourneySeat {
                objectName: "Seat1"
                height: seatRow.seatHeight
                visible: entry.seats.length > 0
                art: entry.seats.length > 0 ? entry.seats[0] : ""
            }
            JourneySeat {
                objectName: "Seat2"
                height: seatRow.seatHeight
                visible: entry.seats.length > 1
                art: entry.seats.length > 1 ? entry.seats[1] : ""
            }
            JourneySeat {
                objectName: "Seat3"
                height: seatRow.seatHeight
                visible: entry.seats.length > 2
                art: entry.seats.length > 2 ? entry.seats[2] : ""
            }
        }
        Button {
            id: action
            objectName: "JourneyAction"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - entry.closer(24, 8)
            width: 320
            height: Theme.touchTarget
            variant: entry.launchable ? "action" : "secondary"
            label: entry.launchable ? "journeys.launch" : "journeys.auto_pick"
            interactable: !entry.waiting
        }
    }
}
