import QtQuick

// The journeys on offer, one under the other.
Column {
    // The list is empty: it says that no journey is left.
    property bool emptyShown: false
    // How much closer the unfolded journey lays itself out: 0 with room to spare, 1 in the shortest
    // room of its screen.
    property real squeeze: 0
}
