# The tutorial: its stage rules, its saved state, the director's steps and the reward popup.
layer_test(tutorial_tests SOURCES tutorial/TutorialRulesTest.cpp tutorial/TutorialManagerTest.cpp
  tutorial/TutorialContentTest.cpp LIBS game)
target_include_directories(tutorial_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../frame)
