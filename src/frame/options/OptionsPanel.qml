import QtQuick
import Engine
import Brindlemark

// The options screen, shown over the game: sound, battery saver, damage numbers, language, the
// player's name and id, and the maker's pages.
Node {
    id: screen
    objectName: "OptionsScreen"

    OptionsScreen {
        id: optionsScript
        effectsVolumeSlider: effects
        musicVolumeSlider: music
        batterySaveModeSlider: batterySaver
        specialDamageOnlySlider: specialDamage
        languagePopup: languagePopup
        playerNameLabel: playerName
        userIdLabel: userId
        langButtonText: languageName
        dark: dark
        languageButton: languageButton
        contactButton: contact
        privacyButton: privacy
        termsButton: terms
        closeButton: close
        changeNamePopup: namePopup
        statsPopup: statsPopup
    }

    // The language, name and statistics popups, which it holds, lie beside its dim and panel: those
    // step aside under them, so that the popup's own dim is the one dark over the game.
    PopupCover { parts: [dark, panel] }

    // A tap on the dim beside the panel closes the screen.
    Pressable {
        id: dark
        objectName: "OptionsDark"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.dim }
    }

    Frame {
        id: panel
        variant: "popup"
        width: 680
        // Whole on a 3:4 screen too, its ribbon included; where a safe area leaves less room, it
        // shrinks into it.
        height: 940
        PopupRoom {
            id: place
            screenHeight: screen.height
            frameHeight: panel.height
            fillsRoom: true
            preferredOffset: 20
        }
        anchors.centerIn: parent
        anchors.verticalCenterOffset: place.offset
        scale: place.fit

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -40
            width: 480
            title: "options.title"
        }
        CloseButton {
            id: close
            objectName: "CloseOptions"
            x: parent.width - width + 18
            y: -30
        }

        Column {
            x: 48
            y: 70
            width: parent.width - 96
            spacing: 4

            OptionRow {
                icon: "icons/sound.svg"
                caption: "options.effects"
                Slider {
                    id: effects
                    objectName: "EffectsVolume"
                    width: 280
                    height: Theme.touchTarget
                    drawnHeight: 64
                    anchors.verticalCenter: parent.verticalCenter
                    maximum: 100
                    wholeNumbers: true
                }
            }
            OptionRow {
                icon: "icons/music.svg"
                caption: "options.music"
                Slider {
                    id: music
                    objectName: "MusicVolume"
                    width: 280
                    height: Theme.touchTarget
                    drawnHeight: 64
                    anchors.verticalCenter: parent.verticalCenter
                    maximum: 100
                    wholeNumbers: true
                }
            }
            OptionRow {
                icon: "icons/battery.svg"
                caption: "options.battery"
                Toggle {
                    id: batterySaver
                    objectName: "BatterySaver"
                    flipOnTap: true
                    height: Theme.touchTarget
                    drawnHeight: implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            OptionRow {
                icon: "icons/sword.svg"
                caption: "options.special_damage"
                Toggle {
                    id: specialDamage
                    objectName: "SpecialDamageOnly"
                    flipOnTap: true
                    height: Theme.touchTarget
                    drawnHeight: implicitHeight
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            OptionRow {
                icon: "icons/language.svg"
                caption: "options.language"
                Button {
                    id: languageButton
                    objectName: "LanguageButton"
                    ButtonWithSound {}
                    variant: "secondary"
                    width: 250
                    anchors.verticalCenter: parent.verticalCenter
                    Label {
                        id: languageName
                        anchors.fill: parent
                        anchors.bottomMargin: 12
                        anchors.topMargin: languageButton.sink
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.buttonLabel
                        font.weight: Font.Black
                        outlined: true
                    }
                }
            }

            Item { width: 1; height: 8 }

            Frame {
                variant: "well"
                width: parent.width
                height: 172
                Column {
                    anchors.fill: parent
                    anchors.leftMargin: 24
                    anchors.rightMargin: 24
                    anchors.topMargin: 12
                    anchors.bottomMargin: 12
                    spacing: 4
                    // As tall as its button, a touch target.
                    Row {
                        spacing: 16
                        height: Theme.touchTarget
                        Picture { width: 52; height: 52; art: "icons/profile.svg"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            width: 150
                            height: parent.height
                            content: "options.name"
                            color: Theme.steel
                        }
                        Label {
                            id: playerName
                            objectName: "PlayerName"
                            literal: true
                            width: 170
                            height: parent.height
                            font.pixelSize: Theme.rowTitle
                            font.weight: Font.Black
                        }
                        Button {
                            objectName: "ChangeName"
                            variant: "secondary"
                            width: 124
                            height: Theme.touchTarget
                            anchors.verticalCenter: parent.verticalCenter
                            label: "name.change"
                            labelSize: Theme.caption
                            onClicked: namePopup.active = true
                        }
                    }
                    Row {
                        spacing: 16
                        height: 56
                        Picture { width: 52; height: 52; art: "icons/info.svg"; anchors.verticalCenter: parent.verticalCenter }
                        Label {
                            width: 150
                            height: 56
                            content: "options.user_id"
                            color: Theme.steel
                        }
                        Label {
                            id: userId
                            objectName: "UserId"
                            literal: true
                            width: 330
                            height: 56
                            color: Theme.parchment
                        }
                    }
                }
            }

            Item { width: 1; height: 12 }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Button { ButtonWithSound {} id: contact; objectName: "ContactUs"; variant: "secondary"; width: 182; label: "options.contact"; labelSize: Theme.caption }
                Button { ButtonWithSound {} id: privacy; objectName: "Privacy"; variant: "secondary"; width: 182; label: "options.privacy"; labelSize: Theme.caption }
                Button { ButtonWithSound {} id: terms; objectName: "Terms"; variant: "secondary"; width: 182; label: "options.terms"; labelSize: Theme.caption }
            }

            Item { width: 1; height: 4 }

            Button {
                ButtonWithSound {}
                objectName: "ShowStats"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 400
                label: "stats.open"
                onClicked: optionsScript.ShowStatsPopup()
            }
        }
    }

    Node {
        id: languagePopup
        objectName: "LanguagePopup"
        anchors.fill: parent
        active: false
        PopupCover {}

        ChooseLanguagePopup {
            dark: dark
            background: languagesDim
            optionsScreenScript: optionsScript
            buttons: [english, german, russian]
            closeButton: closeLanguages
        }
        // The one dim while the popup shows, the screen's own hidden: it lies over the options
        // panel too, and a tap on it closes the popup, leaving the options open.
        Pressable {
            id: languagesDim
            objectName: "LanguagesDim"
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.dim }
        }
        Frame {
            variant: "popup"
            width: 560
            height: 560
            anchors.centerIn: parent
            Ribbon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -40
                width: 420
                title: "options.choose_language"
            }
            CloseButton {
                id: closeLanguages
                objectName: "CloseLanguages"
                x: parent.width - width + 18
                y: -30
            }
            Column {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 20
                spacing: 22
                Button { ButtonWithSound {} id: english; objectName: "English"; width: 380; variant: "secondary"; label: "English" }
                Button { ButtonWithSound {} id: german; objectName: "Deutsch"; width: 380; variant: "secondary"; label: "Deutsch" }
                Button { ButtonWithSound {} id: russian; objectName: "Russian"; width: 380; variant: "secondary"; label: "Русский" }
            }
        }
    }

    NamePopup {
        id: namePopup
    }

    PlayerStatsPanel {
        id: statsPopup
    }
}
