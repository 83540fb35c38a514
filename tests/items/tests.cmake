# Items: the table, and the model's rules over it.
layer_test(items_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/ItemsTest.cpp LIBS game)
target_compile_definitions(items_tests PRIVATE GAME_CONFIG_DIR="${CMAKE_SOURCE_DIR}/resources/config")
target_include_directories(items_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/frame)
