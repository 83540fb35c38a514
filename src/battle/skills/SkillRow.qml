import QtQuick
import Engine

// One row of the skills tab: the skill's icon, its name or what the next level raises, the level
// bar, the value now and after the next level, and the button that buys it for gold.
Frame {
    id: row
    variant: "card"
    property int rowIndex: 0
    property var view: ({})
    // Closed up on a 3:4 screen: less margin around the button, the lines of the middle
    // touching.
    property bool tight: false
    // Pressed, released and tapped, for the tab to buy one level or hold to buy many.
    signal held(int finger)
    signal letGo()
    signal tapped()
    // The icon asks what the skill does.
    signal info()

    readonly property bool locked: view.locked === true
    readonly property bool maxed: view.maxed === true
    // A maxed row has no figures beside its bar: the bar moves up beside the name, so that the two
    // lines of its word fit with the margins of a levelling row.
    readonly property bool barBeside: maxed
    readonly property int nameHeight: 40

    // Its full height; the tab may close it up a little, its button and icon with it.
    height: tight ? 112 : 136

    Pressable {
        id: icon
        objectName: "SkillInfo" + (row.rowIndex + 1)
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: height
        height: Math.min(96, row.height - 8)
        onClicked: row.info()
        Picture {
            anchors.fill: parent
            scale: icon.down ? 0.94 : 1
            art: row.view.icon || ""
            grey: row.locked
        }
    }
    Column {
        id: middle
        x: icon.x + icon.width + 14
        width: buy.x - x - 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.barBeside ? 8 : row.tight ? 0 : 4
        Label {
            width: parent.width - (row.barBeside ? levelBar.width + 10 : 0)
            // A line of the title face at its size, so that the name never shrinks to fit.
            height: row.nameHeight
            content: row.view.nameKey || ""
            title: true
            color: Theme.bodyOnParchment
            font.pixelSize: Theme.rowTitle
        }
        Label {
            width: parent.width
            // A maxed skill's word on the rank-up is long in German and Russian: two lines.
            height: row.maxed ? (row.tight ? 48 : 54) : 26
            content: row.locked ? "heroes.skills.locked" : (row.view.desc || "")
            color: row.locked || row.maxed ? Theme.ink : Theme.noteOnParchment
            font.pixelSize: Theme.caption
        }
        Item {
            id: barLine
            visible: !row.barBeside
            width: parent.width
            height: 30
            Label {
                visible: !row.locked && !row.maxed
                x: levelBar.width + 10
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - levelBar.width - 10
                height: 28
                // Numbers of the game's own, so markup is safe here.
                content: (row.view.current || "") + "  ▸  <color=#2F7D2EFF>" + (row.view.next || "") + "</color>"
                color: Theme.bodyOnParchment
                font.pixelSize: Theme.caption
            }
        }
    }
    ProgressBar {
        id: levelBar
        x: middle.x + (row.barBeside ? middle.width - width : 0)
        y: middle.y + (row.barBeside ? (row.nameHeight - height) / 2 : barLine.y + (barLine.height - height) / 2)
        // Beside the name it is narrower, to leave the longer names their room.
        width: middle.width * (row.barBeside ? 0.27 : 0.46)
        height: 26
        value: row.view.fill || 0
        fill: row.maxed ? "gold" : "green"
        text: row.view.level || ""
    }
    Button {
        id: buy
        objectName: "LevelUp" + (row.rowIndex + 1)
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        // Wide enough for the German "STUFE HOCH" at the buttons' size.
        width: 180
        height: Math.min(104, row.height - 8)
        label: row.maxed ? "maxed" : (row.locked ? "heroes.skills.learn" : "heroes.skills.levelup")
        priceIcon: row.maxed ? "" : "icons/coin.svg"
        price: row.maxed ? "" : (row.view.price || "")
        affordable: row.view.affordable === true
        interactable: !row.maxed && row.view.affordable === true
        onPressed: row.held(buy.pressTouch)
        onReleased: row.letGo()
        onClicked: row.tapped()
    }
}
