# Journeys, the world map, missions, the eclipse and the report of time away.
layer_test(timed_tests SOURCES timed/TimedTablesTest.cpp timed/MissionRulesTest.cpp timed/JourneyBookTest.cpp timed/ResourceBuildingTest.cpp timed/WelcomeGridTest.cpp LIBS game)
target_include_directories(timed_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../frame)
layer_test(timed_server_tests SOURCES server/ServerFixture.cpp timed/JourneyServerTest.cpp timed/MissionServerTest.cpp timed/BuildingServerTest.cpp timed/EclipseServerTest.cpp timed/AwayServerTest.cpp LIBS server)
target_compile_definitions(timed_server_tests PRIVATE SERVER_TABLES_DIR="${CMAKE_SOURCE_DIR}/resources/config/server")
target_include_directories(timed_server_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../server)
