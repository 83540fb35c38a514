import QtQuick
import Engine
import Brindlemark

// The missions of the Rewards panel: a section for each span with its timer, cards and pips.
Node {
    id: panel
    anchors.fill: parent
    active: false
    readonly property alias script: script

    MissionPanelScript {
        id: script
        sections: sections
    }

    // Under the Rewards panel's own title and tabs, which name it.
    Frame {
        anchors.fill: parent
        variant: "well"
        ScrollView {
            id: scroller
            x: 24
            y: 20
            width: parent.width - 48
            height: parent.height - y - 20
            spacing: 18
            Item {
                id: sections
                objectName: "MissionSections"
                // One record for each span, set by the panel's script.
                property var model: []
                property bool busy: false
                width: scroller.width
                height: column.height
                Column {
                    id: column
                    width: parent.width
                    spacing: 18
                    MissionSection {
                        width: column.width
                        section: sections.model.length > 0 ? sections.model[0] : ({})
                        busy: sections.busy
                        onCollect: (id) => script.collect(0, id)
                    }
                    MissionSection {
                        width: column.width
                        section: sections.model.length > 1 ? sections.model[1] : ({})
                        busy: sections.busy
                        onCollect: (id) => script.collect(1, id)
                    }
                    MissionSection {
                        width: column.width
                        section: sections.model.length > 2 ? sections.model[2] : ({})
                        busy: sections.busy
                        onCollect: (id) => script.collect(2, id)
                    }
                }
            }
        }
    }
}
