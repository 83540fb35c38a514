import QtQuick
import Engine
import Brindlemark

// Everything the tutorial lays over the game: the dark overlay, Merlin and his speech, the hand
// that points at a control with the button over it, the opening battle's signs, skill row, name
// entry and fade, and the tutorial's reward popup.
Node {
    id: layer
    objectName: "TutorialLayer"
    anchors.fill: parent

    // The game scene's interface, which the tutorial makes deaf while a step wants one touch.
    property PopupScript popupScript: null
    property Item navContent: null
    property var mainUI: []
    property Item popupLayer: null
    // What the opening battle hides until the real game begins, and what it shows of it.
    property var mainScreenUI: []
    property Item navigationBar: null
    property Item skillsPanel: null
    property RewardsChestsWindow chestsWindow: null
    property OpenChestWindow openChestWindow: null
    property WorldMap worldMap: null
    property Item worldMapButton: null
    // The height of the bars, which the guide's lower places keep clear of.
    property real bottomBar: 170

    InGameTutorial {
        id: director
        darkBackground: dark
        merlin: guide
        merlinPosLeft: posLeft
        merlinPosRight: posRight
        merlinPosLeftBottom: posLeftBottom
        merlinPosRightBottom: posRightBottom
        merlinPosTop: posTop
        merlinPosLeftBar: posLeftBar
        merlinPosRightBar: posRightBar
        merlinPosFree: posFree
        hintPopup: speech.behaviour
        hintBubble: speech.frame
        uiRaycasterNavContent: layer.navContent
        uiRaycasterMainUI: layer.mainUI
        popupRaycaster: layer.popupLayer
        popupScript: layer.popupScript
        pointer: hand
        overlayButton: overlay
        popupHost: rewards
        tapHint: tapSign
        holdHint: holdSign
        skillRow: skills
        highlight: ring
        fade: black
        namePopup: nameEntry
        worldMap: layer.worldMap
        worldMapButton: layer.worldMapButton
        selectTutorialTierPopup: tierQuestion
        mainScreenUI: layer.mainScreenUI
        navigationBar: layer.navigationBar
        skillsPanel: layer.skillsPanel
        chestsWindow: layer.chestsWindow
        openChestWindow: layer.openChestWindow
        runesDarkBackgrounds: runesMask
        heroRaycastMask: heroMask
        rankUpAreaMask: rankUpMask
        heroTwoStars: twoStars
        perksMask: perksWindow
        heroSwapMask: swapWindow
        eclipseMask: eclipseWindow
        showcaseMask: showcaseWindow
        mapMask: mapWindow
    }

    TutorialDark {
        id: dark
        objectName: "TutorialDark"
        anchors.fill: parent
    }

    // The masks of the hero screen's lessons: the runes' slot and inventory, the skills while the
    // hero himself is out of reach, the rank-up's payment, and the perks.
    TutorialMask { id: runesMask; objectName: "TutorialRunesMask"; anchors.fill: parent }
    TutorialMask { id: heroMask; objectName: "TutorialHeroMask"; anchors.fill: parent; shade: 0.8 }
    TutorialMask { id: rankUpMask; objectName: "TutorialRankUpMask"; anchors.fill: parent }
    TutorialStarsMarker { id: twoStars; objectName: "TutorialTwoStars" }
    // The perks lesson's tree: the first pair and the buttons that spend a point on it.
    TutorialMask { id: perksWindow; objectName: "TutorialPerksMask"; anchors.fill: parent }
    // The hero lesson's showcase: the hero in front stands in the light. His place runs from the
    // tier tabs to the skills under him on a short screen, so the window keeps to it.
    TutorialMask { id: showcaseWindow; objectName: "TutorialShowcaseMask"; anchors.fill: parent; margin: 0 }
    // The eclipse lesson's swap: the heroes on the field who can give their place.
    TutorialMask { id: swapWindow; objectName: "TutorialSwapMask"; anchors.fill: parent; margin: 30 }
    // The eclipse lesson's tab of the profile, whose edge keeps below the tabs.
    TutorialMask { id: eclipseWindow; objectName: "TutorialEclipseMask"; anchors.fill: parent; margin: 0 }
    // The world map's lessons: dark round the land or building that the ring marks.
    TutorialMask { id: mapWindow; objectName: "TutorialMapMask"; anchors.fill: parent; margin: 0 }

    // The large signs stand over the enemies' side of the field. The field keeps its place round
    // the screen's middle, so on a screen taller than the design's the signs keep as far above the
    // middle as there, clear of the hand that points at the first enemy.
    // On a screen too short for the field at full size (3:4) the field is drawn smaller and the
    // party stands nearer the foes: there the signs stand further right, over the boss, so that
    // their rings keep off the heroes' blows. They keep their size, for the German and Russian
    // words to read at 20 pixels.
    property bool shortScreen: false
    readonly property real designHeight: 1334
    readonly property real signX: layer.width * (shortScreen ? 0.72 : 0.68)
    readonly property real signY: layer.height * 0.42 + Math.max(0, 0.08 * (layer.height - designHeight))
    TutorialSign {
        id: tapSign
        objectName: "TutorialTapSign"
        x: layer.signX - width / 2
        y: layer.signY - height / 2
    }
    TutorialSign {
        id: holdSign
        objectName: "TutorialHoldSign"
        hold: true
        x: layer.signX - width / 2
        y: layer.signY - height / 2
    }
    // Where the battle's own skill row stands.
    TutorialSkillRow {
        id: skills
        director: director
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 134 + Display.safeBottom + 16
    }

    TutorialHighlight {
        id: ring
        // On a short screen the world map is too short for a whole land with its ring.
        ceiling: layer.worldMap && layer.worldMap.visible && layer.worldMap.compact
                 ? layer.worldMap.mapToItem(layer, 0, 0).y : -Infinity
    }

    // The guide's four places: his feet stand on these points.
    // Standing high, the guide leaves room above his hat for his speech even on a short screen.
    readonly property real highStance: Math.max(layer.height - layer.bottomBar - 420, Display.safeTop + 640)
    // Marks of where the guide stands, which take no touch: out of the search for a control under each.
    Item { id: posLeft; enabled: false; x: 150; y: layer.highStance }
    Item { id: posRight; enabled: false; x: layer.width - 150; y: layer.highStance }
    Item { id: posLeftBottom; enabled: false; x: 150; y: layer.height - layer.bottomBar - 20 }
    Item { id: posRightBottom; enabled: false; x: layer.width - 150; y: layer.height - layer.bottomBar - 20 }
    // Standing on top, his hat keeps below the counters.
    Item { id: posTop; enabled: false; x: 150; y: Display.safeTop + 425 }
    // On the bar's corners, where a step needs neither the bar nor the foot of the screen above it:
    // he stands as near the edge as his figure allows, his shadow above the gesture bar.
    readonly property real barStance: layer.height - Display.safeBottom - 28
    Item { id: posLeftBar; enabled: false; x: 0; y: layer.barStance }
    Item { id: posRightBar; enabled: false; x: layer.width; y: layer.barStance }
    // Wherever the screen leaves room for him, as the director finds it.
    Item { id: posFree; enabled: false }

    TutorialGuide { id: guide }

    TutorialSpeech { id: speech }

    Pressable {
        id: overlay
        objectName: "TutorialButton"
    }
    TutorialPointer {
        id: hand
        drag: director.skillDrag || director.dragBy.x !== 0 || director.dragBy.y !== 0
        dragBy: director.dragBy
        swipe: director.swipe
        held: director.held
    }

    TutorialNamePopup { id: nameEntry }
    TutorialTierPopup { id: tierQuestion }

    Node {
        id: rewards
        objectName: "TutorialPopups"
        anchors.fill: parent
    }

    // The camera's fade between the opening's fight and the real game.
    Rectangle {
        id: black
        objectName: "TutorialFade"
        anchors.fill: parent
        color: Theme.night
    }
}
