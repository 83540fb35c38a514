import QtQuick
import Engine

Node {
    id: scene
    objectName: "LoadingScene"
}
