# The bot's long game, played from a save: what it buys and when it goes through an eclipse.
function(bot_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OPTIONS;EXPECT")
  add_test(NAME bot.${name} COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest>
    "-DOPTIONS=${arg_OPTIONS}" "-DEXPECT=${arg_EXPECT}" -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LongGame.cmake)
  set_tests_properties(bot.${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# A party on its way climbs; its gold buys levels, and its mana and relics the stars it holds them for.
bot_test(climbs OPTIONS --save mid --hours 0.1 EXPECT "max_stage>280" "spent.gold>0" "spent.mana>0"
  "spent.relics>0")
# Held at a wall with every hero at his caps for want of relics, the player buys a hero's missing
# relics with gems and pays his star; once the gems no longer pay the next one's, and the star's
# levels have had five minutes to carry the party, he goes through the eclipse.
bot_test(wall OPTIONS --save wall --hours 0.25 EXPECT "spent.gems>=10" "spent.relics>=5" "eclipses==1"
  "first_eclipse_min>=10")
# Late on the road a level costs less than the last digit of the gold at hand, which does not fall:
# the gold counted spent is what Buy all's levels cost at their prices (some 8e14 for the late
# party's round).
bot_test(levels OPTIONS --save late --hours 0.05 EXPECT "spent.gold>100000000000000")
# Through the opening lessons the gems the game shows stay the account's: a tutorial reward answered
# while a gem drop's merge waits behind it in the queue is added to what the game shows, not taken as
# the new total, which leaves that drop out (seed 2 meets it some seven minutes in).
bot_test(agrees OPTIONS --save new --follow-tutorial --seed 2 --hours 0.13 EXPECT "max_stage>10")
