import QtQuick

// The picture of a chest in a reward.
RewardImage {
    art: "icons/chest.svg"
}
