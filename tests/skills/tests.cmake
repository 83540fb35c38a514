# Skills, the tap hero, casting and Arthur, on the battle's scene fixture; and the service's rules
# of the tap bonus and the casts.
layer_test(skills_scene_tests SCENE_MAIN SOURCES skills/SkillsTest.cpp
  skills/ArthurTest.cpp LIBS game gameplugin engine engineplugin)
target_include_directories(skills_scene_tests PRIVATE engine frame frame/scene battle)
layer_test(skills_server_tests SERVER_FIXTURE SOURCES skills/TapBonusServerTest.cpp LIBS server)
target_compile_definitions(skills_server_tests PRIVATE GAME_TABLES_DIR="${CMAKE_SOURCE_DIR}/resources/config")
