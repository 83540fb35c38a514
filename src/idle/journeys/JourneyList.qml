import QtQuick

// The journeys on offer, one under the other.
Column {
    // The list is empty: it says that no journey is left.
    property bool emptyShown: false
    // The panel's frame, whose rule the unfolded journey lays itself out closer by on a short screen.
    property ScreenFrame frame: null
}
