# The server's tutorial rewards, on the tables the game ships.
layer_test(server_tutorial_tests SERVER_FIXTURE SOURCES server/TutorialRewardsTest.cpp LIBS server)
