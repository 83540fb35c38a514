#pragma once
// The gallery's contact sheets: the whole cast at rest and in its key poses, the skill icons, the
// effects and the backdrops, each drawn whole and named, for judging the art side by side.

class Gallery;

void addContactSheets(Gallery& gallery);
