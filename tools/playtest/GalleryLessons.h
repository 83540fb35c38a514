#pragma once
// The gallery's pictures of the tutorial: the opening battle and every lesson, step by step, at the
// shapes of a phone and a tall phone.

class Gallery;

void addTutorialEntries(Gallery& gallery);
