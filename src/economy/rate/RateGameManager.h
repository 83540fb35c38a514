#pragma once
// Asks for a rating once the first eclipse is done and the game has not been rated yet.

class RateGameManager
{
public:
    // TODO(feature): rate prompt: close all panels and show the rating popup when it is due.
    static void ShowPopup() {}
};
