import QtQuick
import Engine
import Brindlemark

// The journeys on offer, one under the other.
Column {
    id: list
    // The list is empty: it says that no journey is left.
    property bool emptyShown: false
    // The panel's frame, whose rule the unfolded journey lays itself out closer by on a short screen.
    property ScreenFrame frame: null
    // The list's scroller, where the journey unfolded last comes whole into sight as the list lays it
    // out, until the player drags the list; where it is taller than the room (three rows of
    // requirements on a 3:4 screen under a notch), its top with the bonus it brings, the button a
    // drag away.
    property ScrollView view: null
    property Item unfolded: null
    readonly property real unfoldedTop: unfolded ? y + unfolded.y : 0
    readonly property real unfoldedFoot: unfolded ? unfoldedTop + unfolded.height : 0
    // The journey unfolded, dragged or not, and the least room it needs to show whole.
    property JourneyExpanded expanded: null
    readonly property real expandedNeed: expanded ? expanded.leastHeight : 0

    function showUnfolded() {
        if (!unfolded || !view)
            return
        view.showSpan(unfoldedTop, unfoldedFoot)
    }
    onUnfoldedChanged: if (!unfolded && view) view.topHeld = view.footHeld = false
    onUnfoldedTopChanged: showUnfolded()
    onUnfoldedFootChanged: showUnfolded()

    Connections {
        target: list.view
        function onContentHeightChanged() { list.showUnfolded() }
        function onHeightChanged() { list.showUnfolded() }
        function onMovementStarted() { list.unfolded = null }
    }
}
