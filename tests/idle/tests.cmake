# The idle systems' screens, built from their templates.
layer_test(idle_scene_tests OWN_MAIN SOURCES frame/scene/SceneTestMain.cpp idle/ResourcePanelTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(idle_scene_tests PRIVATE engine frame/scene)
