#pragma once
// The popup host of a test's scene, with the popups that every screen may ask of it (the dim
// behind them, the exit and connection popups, the large notice and the explanation bubble).

#include <string>

// QML for a node over its parent's whole area holding the host, `id: popups`, and its popups.
inline std::string popupHostScene()
{
    return R"(
    Node {
        anchors.fill: parent
        PopupScript {
            id: popups
            background: back; exitPopup: exit.behaviour; noConnectionPopup: lost
            noConnectionClose: lost.closeButton; backgroundButton: dim; infoLarge: large
            miniExplanationPopup: bubble.behaviour
        }
        Node { id: back; active: false; anchors.fill: parent; Pressable { id: dim; anchors.fill: parent } }
        ExitPopup { id: exit }
        InfoLargePopup { id: large }
        ExplanationBubble { id: bubble }
        NoConnectionPopup { id: lost }
    }
)";
}
