# The red dots: when the agent draws them on which buttons, and how they go.
layer_test(badge_scene_tests SCENE_MAIN SOURCES badges/BadgesTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(badge_scene_tests PRIVATE engine frame frame/scene)
