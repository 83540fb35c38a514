# The fight's sound: the cap on voices and every fighter's clips.
layer_test(sound_scene_tests SCENE_MAIN SOURCES sound/SoundTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(sound_scene_tests PRIVATE engine frame frame/scene battle)
