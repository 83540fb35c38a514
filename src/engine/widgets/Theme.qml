pragma Singleton
import QtQuick

// The one theme: the palette, the type and the sizes of every control, in design pixels at 750
// across. Controls take their looks from here and nowhere else.
QtObject {
    readonly property color ink: "#2B1A1C"
    readonly property color night: "#141C30"
    readonly property color slate: "#24335A"
    readonly property color gold: "#F8C03C"
    readonly property color parchment: "#F8EACB"
    readonly property color green: "#72CC3E"
    readonly property color red: "#DC3F3C"
    readonly property color royal: "#3A78DE"
    readonly property color violet: "#8352DA"
    readonly property color mana: "#4FD8F5"
    readonly property color ember: "#F5822A"
    readonly property color steel: "#CBD8E8"
    readonly property color leather: "#9A5A30"
    readonly property color stone: "#A09CB0"
    readonly property color meadow: "#8FB068"
    readonly property color shade: "#3A1F4A"
    readonly property color shine: "#FFFBEA"
    readonly property color gem: "#F0446C"

    readonly property color goldLight: "#FFF0B0"
    readonly property color goldDark: "#B8701C"
    readonly property color greenLabel: "#12381A"
    readonly property color greenLip: "#2F7D2E"
    readonly property color greenShadow: "#3F9440"
    readonly property color unaffordable: "#FF9C92"
    readonly property color unaffordableWell: "#35304A"
    readonly property color bodyOnParchment: "#6B3F28"
    // Words on parchment that must stand out from the body and still read at 4.5:1 on its darker
    // cards: a note (the leather's shadow tone) and a good word (the green button's price well).
    readonly property color noteOnParchment: "#7B4738"
    readonly property color goodOnParchment: "#1C5A24"
    readonly property color slateLight: "#33477A"
    readonly property color slateDark: "#1B2646"
    readonly property color redDark: "#A32B30"
    readonly property color dim: "#B0141C30"

    // Rarity colours, the same everywhere: common, uncommon, rare, supreme, epic, legendary.
    readonly property var rarity: [stone, green, royal, red, violet, ember]
    // The tint that a pale picture of a rarity (a crystal) takes: its colour, as the game's own
    // rarity tints have it, but common none, since stone over a pale crystal reads as disabled.
    readonly property var rarityTint: [untinted, green, royal, red, violet, ember]
    readonly property color untinted: "#FFFFFF"
    // Rank colours by star count (none and one alike): grey, red, green, blue, purple and yellow,
    // the hues of the skill buttons' cast circles in the palette's own colours.
    readonly property var rank: [stone, stone, red, green, royal, violet, gold]

    readonly property string titleFamily: "Vollkorn"
    readonly property string bodyFamily: "Lato"

    readonly property int screenTitle: 40
    readonly property int rowTitle: 28
    readonly property int navigation: 24
    readonly property int counter: 28
    readonly property int price: 24
    readonly property int buttonLabel: 22
    readonly property int body: 22
    readonly property int caption: 20

    readonly property int touchTarget: 88
    readonly property int radius: 18
    readonly property int outline: 4
    readonly property int gap: 16
    // The top panel's height under the safe area's top, and its counters' row: where it stands
    // below the panel's top, how tall a counter is, and the row's foot, above which a popup that
    // asks for gems leaves the counters in sight.
    readonly property int topPanel: 84
    readonly property int countersTop: 12
    readonly property int counterHeight: 60
    readonly property int countersFoot: countersTop + counterHeight

    // The address of a picture of the game's art, e.g. art("icons/gold.svg").
    function art(path) { return "image://art/" + path }
}
