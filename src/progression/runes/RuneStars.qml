import QtQuick
import Engine

// A rune's star places: one for each rarity step up to its own, the first `stars` of them filled.
Row {
    id: starRow
    property int rarity: 0
    property int stars: 1
    property real size: 22
    readonly property var words: ["common", "uncommon", "rare", "supreme", "epic", "legendary"]
    height: size
    spacing: 1
    Repeater {
        model: {
            const full = "runes/star-" + starRow.words[starRow.rarity] + ".svg"
            let places = []
            for (let i = 0; i <= starRow.rarity; ++i) places.push(i < starRow.stars ? full : "icons/star_empty.svg")
            return places
        }
        Picture {
            required property string modelData
            width: height
            height: parent ? parent.height : 0
            art: modelData
        }
    }
}
