import QtQuick
import Engine

// A line of text the player types, in a dark well. What is typed is shown literally.
Item {
    id: field
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property string placeholder: ""
    // End gives the text too, as Return does, once the cursor has nowhere further to go; before
    // that it moves the cursor to the end as in any field.
    property bool endAccepts: false
    signal accepted()

    implicitWidth: 480
    implicitHeight: Theme.touchTarget
    Skin {
        anchors.fill: parent
        art: input.activeFocus ? "ui/text_field_focus.svg" : "ui/text_field.svg"
        naturalWidth: 240
        naturalHeight: 72
        slice: [20, 20, 20, 20]
    }

    TextInput {
        id: input
        objectName: field.objectName.length > 0 ? field.objectName + "Input" : "TextInput"
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        font.family: Theme.bodyFamily
        font.weight: Font.Bold
        font.pixelSize: Theme.body + 4
        selectByMouse: true
        clip: true
        onAccepted: field.accepted()
        Keys.onPressed: (event) => {
            if (field.endAccepts && event.key === Qt.Key_End && event.modifiers === Qt.NoModifier
                    && cursorPosition === length && selectedText.length === 0) {
                event.accepted = true
                field.accepted()
            }
        }
    }
    Label {
        anchors.fill: input
        content: field.placeholder
        visible: input.text.length === 0 && !input.activeFocus
        color: "#9A7A5A"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: input.forceActiveFocus()
    }
}
