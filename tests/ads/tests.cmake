# The ads' and the rating gift's server rules.
layer_test(ads_server_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../server/ServerFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/AdRewardsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/EssentialsTest.cpp
  LIBS server)
target_include_directories(ads_server_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../server)
target_compile_definitions(ads_server_tests PRIVATE SERVER_TABLES_DIR="${SERVER_TABLES_DIR}")

# The essentials' cards on the game's side.
layer_test(ads_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/EssentialsCardTest.cpp LIBS game)
