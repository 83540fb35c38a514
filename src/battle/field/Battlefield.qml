pragma ComponentBehavior: Bound
import QtQuick
import Engine
import Brindlemark

// The battlefield: the meadow seen from the road, the ground the fighters stand on, and the loop
// that runs the fight with its banners, the boss timer and the LEAVE/FIGHT button. World units have
// their origin at the screen's centre; the ground scales with the screen's width so the design's
// 750 pixels always span the same stretch of meadow, and on a screen shorter than the design
// (3:4) it shrinks further and rises, so that both ranks stand clear of the stage strip above and
// the skill buttons below, which keep their size, with the row of the missions notice and the tap
// bonus over them. While an eclipse run puts the navigation bar away, those rows move down into its
// room there and the ground is drawn larger: only the drawing follows the screen, never the places.
Node {
    id: battlefield
    objectName: "Battlefield"
    // Where the fighters' ranks reach on the design's screen, from the highest health bar to the
    // lowest feet, and what the bars leave them: the stage strip above, the skills and the
    // navigation below.
    readonly property real ranksTop: 300
    readonly property real ranksBottom: 1050
    readonly property real clearTop: 190 + Display.safeTop
    readonly property real clearBottom: (shortScreen ? hudRowBottom + hudRowHeight + 6 : 264) + Display.safeBottom
    // On a screen too short for the ranks at full size (3:4) the tap bonus leaves the top, where
    // the upper rank's health bars would run under it, for the row of the missions notice above
    // the skill buttons, on the right; the ranks then stand clear of that row as well.
    readonly property bool shortScreen: height - clearTop - 264 - Display.safeBottom
                                  < (ranksBottom - ranksTop) * width / 750
    // The navigation bar's height at the screen's foot, and whether an eclipse run has put it away
    // (the opening battle hides it too, but lays its own skill row out above it).
    readonly property real navigationHeight: 134
    property bool eclipseRun: false
    // What a short screen's foot leaves the field while an eclipse run has the bar away: the skill
    // buttons and the row above them move down into its room, and the ranks are drawn larger.
    readonly property real footDrop: shortScreen && eclipseRun ? navigationHeight : 0
    // That row, from the screen's foot to its own, as the game scene places the missions notice.
    readonly property real hudRowBottom: 276 - footDrop
    readonly property real hudRowHeight: 96
    readonly property real hudRowTop: height - Display.safeBottom - hudRowBottom - hudRowHeight
    // The row of active-skill buttons, which the opening battle keeps out of sight at first.
    readonly property Item skillsPanel: skillButtons
    // How far in from the left the game scene's own marks reach under the profile (the tutorial's
    // progress icon): the tap bonus stands to the right of them.
    property real leftInset: 0
    // Where the game scene's missions notice ends in that row, on the left.
    property real noticeRight: 0
    // What stands over the top of the field, from the game scene: the stage strip's foot, and the
    // left edge and foot of the buttons on the right while they show.
    property real stripBottom: 0
    property real buttonsLeft: width
    property real buttonsBottom: 0
    // The eclipse's countdown and its end button, under the strip on the right where they show
    // there: their left edge and foot.
    property real hudLeft: width
    property real hudBottom: 0
    // Where the boss timer stands on a short screen, beside the wave's health in the stage strip,
    // from the game scene; and whether it shows, for the strip to make room.
    property rect shortTimerSlot: Qt.rect(0, 0, 0, 0)
    readonly property bool timerShown: timer.visible
    // A boss stands on the field (his LEAVE shows), and whether his LEAVE or FIGHT shows at all.
    readonly property bool bossStands: challenge.visible && challenge.label === "battle.leave"
    readonly property bool challengeShown: challenge.visible

    // The backdrop's four layers, back to front, of the picture the stage shows, drawn as one: they
    // never move apart, and each picture the size of the screen costs its every pixel in each frame.
    Picture {
        anchors.fill: parent
        // None until the stage has chosen its picture.
        layers: {
            const folder = backdrop.backdrop
            if (folder.length === 0) return []
            return ["sky", "far", "mid", "ground"].map(layer => "backdrops/" + folder + "/" + layer + ".svg")
        }
        fillMode: Image.PreserveAspectCrop
    }
    // The backdrop's weather, over its layers and under the fighters.
    Item {
        id: ambience
        objectName: "Ambience"
        anchors.fill: parent
        // Takes no touches: out of the search for a control under each one.
        enabled: false
    }
    Node {
        id: ground
        objectName: "Field"
        x: battlefield.width / 2
        // The screen's centre, unless the lowest feet would then stand behind the skills.
        y: Math.min(battlefield.height / 2,
                    battlefield.height - battlefield.clearBottom - scale * (battlefield.ranksBottom - 667))
        scale: Math.min(battlefield.width / 750, (battlefield.height - battlefield.clearTop - battlefield.clearBottom)
                                                 / (battlefield.ranksBottom - battlefield.ranksTop))
        // The room a health bar keeps from what is over the field.
        readonly property real barGap: 4
        // A bar whose top stands below this line, in this node's coordinates, is clear of all that
        // `barShiftX` and `barShiftY` keep it from: each foe asks the one comparison as he moves, and only a bar
        // above the line the whole placing.
        readonly property real barsClearBelow: (Math.max(battlefield.stripBottom, battlefield.buttonsBottom,
                                                         battlefield.hudBottom,
                                                         timer.visible ? timer.y + timer.height : 0) + barGap - y) / scale
        // The line in this node's coordinates that a number rising over a head keeps below: the
        // stage strip with the wave's bar is drawn over the numbers, and the upper foes' heads stand
        // close under it where the field is drawn smaller (3:4).
        readonly property real numbersBelow: (battlefield.stripBottom + barGap - y) / scale
        // What stands over the field's top right while it shows, the settings and map buttons and
        // the eclipse's countdown: each the corner left of and below which a number keeps, in this
        // node's coordinates, its room included.
        readonly property var numbersAside: {
            const corner = (left, bottom) => Qt.point((left - barGap - x) / scale, (bottom + barGap - y) / scale)
            let corners = []
            if (battlefield.buttonsLeft < battlefield.width)
                corners.push(corner(battlefield.buttonsLeft, battlefield.buttonsBottom))
            if (battlefield.hudLeft < battlefield.width)
                corners.push(corner(battlefield.hudLeft, battlefield.hudBottom))
            return corners
        }
        // The field's right edge in this node's coordinates: a foe whose middle stands beyond it is
        // still walking in.
        readonly property real rightEdge: (battlefield.width - x) / scale
        // How far a boss's health bar, whose top left and width are given in this node's
        // coordinates, moves to stand clear of what is over the field: the tallest bosses lift it
        // under the stage strip, the boss timer or the buttons on the right. It keeps below the
        // strip and the eclipse's countdown, right of the timer and left of the buttons, as near its
        // own place as that allows; the boss himself stays where he is. Asked along each axis in
        // plain numbers: a rectangle and a point for each placing, as a foe moves, would be script
        // garbage many times a second.
        function barShiftX(left: real, top: real, width: real): real {
            return barShifted(left, top, width, true)
        }
        function barShiftY(left: real, top: real, width: real): real {
            return barShifted(left, top, width, false)
        }
        function barShifted(left: real, top: real, width: real, alongX: bool): real {
            const gap = barGap
            let x = ground.x + ground.scale * left
            let y = Math.max(ground.y + ground.scale * top, battlefield.stripBottom + gap)
            const w = ground.scale * width
            if (y < battlefield.hudBottom + gap && x + w > battlefield.hudLeft - gap)
                y = battlefield.hudBottom + gap
            if (timer.visible && y < timer.y + timer.height + gap && x < timer.x + timer.width + gap
                    && x + w > timer.x - gap)
                x = timer.x + timer.width + gap
            if (y < battlefield.buttonsBottom + gap && x + w > battlefield.buttonsLeft - gap)
                x = battlefield.buttonsLeft - gap - w
            return alongX ? (x - ground.x) / ground.scale - left : (y - ground.y) / ground.scale - top
        }
        // The veil over the fight while a skill is aimed; the hero and its targets draw above it.
        Rectangle {
            objectName: "AimVeil"
            visible: casting.aiming
            z: 50
            x: -battlefield.width
            y: -battlefield.height
            width: battlefield.width * 2
            height: battlefield.height * 2
            color: "#A0141C30"
        }
        // The first stages' tap hint at the world's point (2, -10), 24.7 pixels to a unit: a while
        // after the player's last tap a finger taps the meadow, until the next tap. It keeps its
        // size where the field is drawn smaller (3:4), so that its word reads.
        Node {
            id: tapHint
            objectName: "TapHint"
            visible: backdrop.tapHintShown
            // Drawn at its own size on a small field (3:4), it would stand over the upper foes' feet
            // and under the boss's banner, which spans the middle: there it taps the meadow's left
            // margin, below Merlin's feet or beside him.
            readonly property real discRadius: 49
            readonly property real margin: 20
            x: battlefield.shortScreen ? (margin + discRadius - ground.x) / ground.scale : 2 * 24.7
            scale: 1 / ground.scale
            // On a short screen it rises to stay clear of the skill buttons and the row above them,
            // its finger above them.
            y: Math.min(10 * 24.7, ((battlefield.shortScreen ? battlefield.hudRowTop : skillButtons.y) - ground.y
                                    - 130) / ground.scale)
            z: 40
            // A wider disc than the lessons' signs, with the word inside its rim, the outline too:
            // "TIPPE!" reads at 20 pixels. The finger taps the disc below its word.
            TutorialSign {
                objectName: "TapSign"
                x: -width / 2
                y: -height / 2 - 40
                width: 300
                height: 300
                wordWidth: width * 0.46 - 16
                scale: 0.7
            }
            Picture {
                objectName: "TapFinger"
                art: "tutorial/hand.svg"
                width: 96
                height: 120
                x: -14
                SequentialAnimation on y {
                    running: tapHint.visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 6; to: -10; duration: 350; easing.type: Easing.OutQuad }
                    NumberAnimation { from: -10; to: 6; duration: 250; easing.type: Easing.InQuad }
                    PauseAnimation { duration: 300 }
                }
            }
        }
    }

    ProgressBar {
        id: timer
        objectName: "BossTimer"
        // Under the stage strip, which moves down with a phone's notch; on a short screen, whose
        // upper rank's health bars stand there, in the strip beside the wave's health.
        x: battlefield.shortScreen ? battlefield.shortTimerSlot.x : (battlefield.width - width) / 2
        y: battlefield.shortScreen ? battlefield.shortTimerSlot.y : 214 + Display.safeTop
        width: battlefield.shortScreen ? battlefield.shortTimerSlot.width : 300
        height: battlefield.shortScreen ? battlefield.shortTimerSlot.height : 30
        fill: "gold"
        visible: false
    }
    Button {
        id: challenge
        objectName: "ChallengeBoss"
        // In the row of the missions notice, just past the notice's end. Up under the boss timer
        // the tallest bosses reach to the stage strip and the tap bonus takes the room left of
        // them; down here a boss stage's two or three foes stand right of the button or above it.
        // On a short screen, whose row the tap bonus shares, it keeps to the right edge above the
        // bonus.
        x: battlefield.shortScreen ? battlefield.width - width - 18 : battlefield.noticeRight + 12
        y: battlefield.shortScreen ? battlefield.hudRowTop - height - 12 : battlefield.hudRowTop
        width: 156
        height: battlefield.shortScreen ? Theme.touchTarget : battlefield.hudRowHeight
        label: "battle.leave"
        variant: label === "battle.fight" ? "action" : "danger"
        visible: false
    }

    GameLoop {
        field: ground
        bossTimer: timer
        challengeBossBtn: challenge
    }
    // Taps on the field become Merlin's bolts, and the bolts earn the tap bonus.
    BackgroundScript {
        id: backdrop
        effectLayer: ambience
        // By picture number, as the backdrops are numbered.
        effects: ["AmbientPollen", "AmbientDrips", "AmbientSand", "AmbientFireflies", "AmbientSnow",
                  "AmbientLeaves", "AmbientGlimmers", "AmbientSpray", "AmbientEmbers", "AmbientRain",
                  "AmbientMist", "AmbientPetals"]
    }
    ActiveSkillsHandler {
        id: casting
        field: ground
        selectionCircle: "ActiveSkillCircle"
        selectionLine: "ActiveSkillLine"
    }
    ActiveSkillsPanel {
        id: skillButtons
        handler: casting
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: battlefield.navigationHeight - battlefield.footDrop + Display.safeBottom + 16
    }
    TapBonusBar {
        id: tapBonus
        script: backdrop
        x: battlefield.shortScreen ? battlefield.width - width - 20 : 20 + battlefield.leftInset
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
        // Below the profile, which moves down with a phone's notch; on a short screen, beside the
        // missions notice.
        y: battlefield.shortScreen ? battlefield.hudRowTop : 248 + Display.safeTop
    }
}
