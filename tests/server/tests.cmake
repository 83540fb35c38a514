# The server's tutorial rewards, on the tables the game ships.
layer_test(server_tutorial_tests SOURCES server/ServerFixture.cpp server/TutorialRewardsTest.cpp LIBS server)
target_compile_definitions(server_tutorial_tests PRIVATE SERVER_TABLES_DIR="${SERVER_TABLES_DIR}")
