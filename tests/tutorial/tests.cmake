# The tutorial: its stage rules, its saved state, the director's steps and the reward popup.
layer_test(tutorial_tests SOURCES tutorial/TutorialRulesTest.cpp tutorial/TutorialManagerTest.cpp
  tutorial/TutorialContentTest.cpp tutorial/LessonFrameTest.cpp LIBS game)
target_include_directories(tutorial_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../frame)

# A new account played by the bot, which acts only on what the screen shows, through the opening
# battle, the chest, hero and journeys lessons; the long runs through the later lessons are in the README.
add_test(NAME bot.tutorial COMMAND playtest --save new --follow-tutorial --until 55 bot)
set_tests_properties(bot.tutorial PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The bot from the eclipse lesson to the end, on a road already past stage 900: the eclipse, the perks,
# all nine world-map lessons and the last words, with every reward taken.
add_test(NAME bot.tutorial.later COMMAND playtest --save climb --tutorial 90 bot)
set_tests_properties(bot.tutorial.later PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
