import QtQuick
import Engine
import Brindlemark

// Everything the tutorial lays over the game: the dark overlay, Merlin and his speech, the hand
// that points at a control with the button over it, and the tutorial's reward popup.
Node {
    id: layer
    objectName: "TutorialLayer"
    anchors.fill: parent

    // The game scene's interface, which the tutorial makes deaf while a step wants one touch.
    property PopupScript popupScript: null
    property Item navContent: null
    property var mainUI: []
    property Item popupLayer: null
    // The height of the bars, which the guide's lower places keep clear of.
    property real bottomBar: 170

    InGameTutorial {
        darkBackground: dark
        merlin: guide
        merlinPosLeft: posLeft
        merlinPosRight: posRight
        merlinPosLeftBottom: posLeftBottom
        merlinPosRightBottom: posRightBottom
        hintPopup: speech.behaviour
        hintBubble: speech.frame
        uiRaycasterNavContent: layer.navContent
        uiRaycasterMainUI: layer.mainUI
        popupRaycaster: layer.popupLayer
        popupScript: layer.popupScript
        pointer: hand
        overlayButton: overlay
        popupHost: rewards
    }

    // Drawn from art, whose own see-through pixels the software renderer blends as it should.
    Picture {
        id: dark
        objectName: "TutorialDark"
        anchors.fill: parent
        art: "tutorial/dark.svg"
    }

    // The guide's four places: his feet stand on these points.
    Item { id: posLeft; x: 150; y: layer.height * 0.58 }
    Item { id: posRight; x: layer.width - 150; y: layer.height * 0.58 }
    Item { id: posLeftBottom; x: 150; y: layer.height - layer.bottomBar - 20 }
    Item { id: posRightBottom; x: layer.width - 150; y: layer.height - layer.bottomBar - 20 }

    TutorialGuide { id: guide }

    TutorialSpeech { id: speech }

    Pressable {
        id: overlay
        objectName: "TutorialButton"
    }
    TutorialPointer { id: hand }

    Node {
        id: rewards
        objectName: "TutorialPopups"
        anchors.fill: parent
    }
}
