# The whole cast in real fights: every hero at every tier and every enemy model deal damage through
# their own clips, the heroes' first-tier skills show their effects, and the hero preview throws at no one.
layer_test(cast_scene_tests SCENE_MAIN SOURCES cast/CastFightTest.cpp cast/SkillTableTest.cpp cast/SkillEffectsTest.cpp cast/ShowcaseShotsTest.cpp cast/SlotParityTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(cast_scene_tests PRIVATE engine frame frame/scene battle)
