# The idle systems' screens, built from their templates.
layer_test(idle_scene_tests SCENE_MAIN SOURCES idle/ResourcePanelTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(idle_scene_tests PRIVATE engine frame/scene)
