# The ads' and the rating gift's server rules.
layer_test(ads_server_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../server/ServerFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/AdRewardsTest.cpp
  LIBS server)
target_include_directories(ads_server_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../server)
target_compile_definitions(ads_server_tests PRIVATE SERVER_TABLES_DIR="${SERVER_TABLES_DIR}")
