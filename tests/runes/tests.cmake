# The runes: the shared table and its formulas, and the server's rune events.
layer_test(rune_rules_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/RuneParametersTest.cpp LIBS rules)
target_compile_definitions(rune_rules_tests PRIVATE SERVER_TABLES_DIR="${SERVER_TABLES_DIR}")
layer_test(rune_server_tests SERVER_FIXTURE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/RuneEventsTest.cpp
  LIBS server)
layer_test(rune_model_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunesManagerTest.cpp LIBS game)
target_compile_definitions(rune_model_tests PRIVATE SERVER_TABLES_DIR="${SERVER_TABLES_DIR}")
target_include_directories(rune_model_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/frame)
layer_test(rune_battle_tests SCENE_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AresDamageTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RuneUpgradeGoldTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(rune_battle_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine ${CMAKE_CURRENT_SOURCE_DIR}/frame
  ${CMAKE_CURRENT_SOURCE_DIR}/frame/scene ${CMAKE_CURRENT_SOURCE_DIR}/battle ${CMAKE_CURRENT_SOURCE_DIR}/battleplay
  ${CMAKE_CURRENT_SOURCE_DIR})
