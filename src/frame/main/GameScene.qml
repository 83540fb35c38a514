import QtQuick
import Engine

Node {
    id: scene
    objectName: "GameScene"
}
