import QtQuick
import Engine
import Brindlemark

Node {
    id: scene
    objectName: "GameScene"

    Battlefield { anchors.fill: parent }
}
