# Journeys, the world map, missions, the eclipse and the report of time away.
layer_test(timed_tests SOURCES timed/TimedTablesTest.cpp timed/MissionRulesTest.cpp timed/JourneyBookTest.cpp timed/ResourceBuildingTest.cpp timed/WelcomeGridTest.cpp LIBS game)
target_include_directories(timed_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../frame)
layer_test(timed_server_tests SERVER_FIXTURE SOURCES timed/JourneyServerTest.cpp timed/MissionServerTest.cpp timed/BuildingServerTest.cpp timed/EclipseServerTest.cpp timed/AwayServerTest.cpp LIBS server)
# Missions against the game's request queue, on the engine's clock.
layer_test(timed_game_tests ENGINE_MAIN SOURCES timed/MissionCollectTest.cpp LIBS game)
target_include_directories(timed_game_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${CMAKE_CURRENT_LIST_DIR}/../engine
  ${CMAKE_CURRENT_LIST_DIR}/../backend)
# A journey's launch from its panel against a service that keeps gold.
layer_test(timed_battle_tests SCENE_MAIN SOURCES timed/JourneyLaunchGoldTest.cpp timed/JourneySpeedUpGemsTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(timed_battle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/.. ${CMAKE_CURRENT_LIST_DIR}/../engine
  ${CMAKE_CURRENT_LIST_DIR}/../frame ${CMAKE_CURRENT_LIST_DIR}/../frame/scene ${CMAKE_CURRENT_LIST_DIR}/../battle
  ${CMAKE_CURRENT_LIST_DIR}/../battleplay)
