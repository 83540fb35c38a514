# Skills, the tap hero, casting and Arthur, on the battle's scene fixture; and the service's rules
# of the tap bonus and the casts.
layer_test(skills_scene_tests OWN_MAIN SOURCES frame/scene/SceneTestMain.cpp skills/SkillsTest.cpp
  skills/ArthurTest.cpp LIBS game gameplugin engine engineplugin)
target_include_directories(skills_scene_tests PRIVATE engine frame frame/scene battle)
layer_test(skills_server_tests SOURCES server/ServerFixture.cpp skills/TapBonusServerTest.cpp LIBS server)
target_compile_definitions(skills_server_tests PRIVATE SERVER_TABLES_DIR="${CMAKE_SOURCE_DIR}/resources/config/server"
  GAME_TABLES_DIR="${CMAKE_SOURCE_DIR}/resources/config")
target_include_directories(skills_server_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../server)
