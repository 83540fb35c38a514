# The ads' and the rating gift's server rules.
layer_test(ads_server_tests SERVER_FIXTURE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AdRewardsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EssentialsTest.cpp
  LIBS server)

# The essentials' cards on the game's side.
layer_test(ads_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/EssentialsCardTest.cpp LIBS game)
