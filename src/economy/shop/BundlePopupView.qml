import QtQuick
import Engine
import Brindlemark

// A bundle up close: its face, the price it would have been, and the buy button.
ShopOfferPopup {
    id: popup
    objectName: "BundlePopup"
    readonly property var bundle: packs ? packs.bundleShown : ({})
    // The popups' dim: while it does not take taps, the offer cannot be closed yet.
    property Pressable dim: null
    title: "shop.bundle.ribbon"
    closeName: "CloseBundle"
    // Wide enough for the title at its full size in every language.
    ribbonWidth: 540
    closeShown: !popup.dim || popup.dim.interactable
    frameWidth: 700
    frameHeight: 640

    BundleFace {
        x: 30; y: 50; width: parent.width - 60; height: 340
        bundle: popup.bundle
        timeText: popup.packs ? popup.packs.bundleTime : ""
        showPrice: false
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 404
        spacing: 8
        Picture { art: "icons/hourglass.svg"; width: 32; height: 32; anchors.verticalCenter: parent.verticalCenter }
        Label {
            content: { Localizer.revision; return Localizer.tr("shop.bundle.expires").replace("%1", popup.packs ? popup.packs.bundleTime : "") }
            color: Theme.goldLight
            width: implicitWidth
            height: 36
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 452
        width: original.implicitWidth
        height: 30
        Label { id: original; anchors.centerIn: parent; content: popup.bundle.original || ""; literal: true; color: Theme.stone; width: implicitWidth; height: 30 }
        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width + 8; x: -4; height: 3; color: Theme.red }
    }
    Button {
        objectName: "BuyBundle"
        ButtonWithSound {}
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 36
        width: 340
        height: 110
        label: popup.bundle.price || ""
        onClicked: if (popup.packs) popup.packs.purchaseBundle(popup.bundle.id)
    }
}
