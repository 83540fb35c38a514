import QtQuick
import Engine

// One of a span's six pips: lit once a mission of the period is collected.
Rectangle {
    property bool filled: false
    width: 22
    height: 22
    radius: 11
    color: filled ? Theme.green : Theme.slateDark
    border.color: Theme.goldDark
    border.width: 2
}
