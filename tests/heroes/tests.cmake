# Heroes and perks: the server's rules for them, and the tables both sides read.
layer_test(heroes_server_tests SERVER_FIXTURE
  SOURCES heroes/HeroEventsTest.cpp heroes/PerkEventsTest.cpp heroes/ProgressionTablesTest.cpp heroes/BenchSaveTest.cpp
  LIBS server SQLiteCpp)
target_compile_definitions(heroes_server_tests PRIVATE GAME_TABLES_DIR="${CMAKE_SOURCE_DIR}/resources/config")

# The perk model and the hero screens' logic, with the game's tables.
layer_test(heroes_tests SOURCES heroes/PerksModelTest.cpp heroes/NameTest.cpp heroes/LibraryTest.cpp LIBS game)
target_include_directories(heroes_server_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)

# Perk effects and the roster on heroes made on a field, and the purchase against a service.
layer_test(heroes_battle_tests SCENE_MAIN
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/HeroLinksTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RosterPortraitsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HeroPurchaseTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RankUpAtHandTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PerkPaymentTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EvolutionOnFieldTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(heroes_battle_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/engine ${CMAKE_CURRENT_SOURCE_DIR}/frame
  ${CMAKE_CURRENT_SOURCE_DIR}/frame/scene ${CMAKE_CURRENT_SOURCE_DIR}/battle ${CMAKE_CURRENT_SOURCE_DIR}/battleplay
  ${CMAKE_CURRENT_SOURCE_DIR})
