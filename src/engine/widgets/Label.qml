import QtQuick
import Engine

// Game text: looked up in the label table (so it follows the language at once), game markup
// shown as styled text, shrunk to fit its box. Text over artwork gets an ink outline.
Text {
    id: label
    // A label key or a plain text; markup allowed.
    property alias content: words.content
    // Shown literally, never as markup: what a player typed.
    property alias literal: words.literal
    property bool outlined: false
    property alias title: words.title
    // A text takes no touch (it shows no links), so Qt's search for a control under each touch
    // passes it by; the game still counts a tap on a text over the field as one on the interface
    // (Input::overUi).
    enabled: false

    // The game text shown, markup and all; the code writes it into the label as styled text. A
    // label over the fight changes many times a second: worked out in script, each change would
    // make script garbage.
    readonly property alias shown: words.shown
    // The title face draws old-style figures, a zero like an "o" and a one like an "I": a title
    // that holds a figure, bare ("0", "3.71K", "120 ▶ 144", "9.99 USD") or in words ("STAGE 27",
    // "Reach stage 50 to Eclipse"), takes the body face, which draws them full height.
    readonly property alias figure: words.figure
    LabelText { id: words }

    textFormat: Text.StyledText
    color: Theme.shine
    font.family: title && !figure ? Theme.titleFamily : Theme.bodyFamily
    font.weight: title ? Font.Black : Font.Bold
    font.pixelSize: Theme.body
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.caption
    // Long words in German and Russian wrap onto a second line before the text shrinks.
    wrapMode: Text.WordWrap
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.ink
}
