# A short monkey run on a save with every feature in play: no violation may show.
add_test(NAME monkey.mid COMMAND playtest --save mid --seed 3 --minutes 2 monkey)
# The same seed plays the same game: both runs end in the same record.
add_test(NAME monkey.same-seed COMMAND ${CMAKE_COMMAND} -DPLAYTEST=$<TARGET_FILE:playtest>
  -P ${CMAKE_CURRENT_LIST_DIR}/SameSeed.cmake)
# A long time away starts the game again: the check of client against server waits for that start.
add_test(NAME monkey.away-restart COMMAND playtest --save mid --seed 442 --minutes 2 monkey)
# A journey started while a swap waits for its answer: the swap goes first, and the seat of the
# hero it takes from the party is emptied rather than sent to a refusal.
add_test(NAME monkey.journey-after-swap COMMAND playtest --save late --seed 1003 --minutes 7 monkey)
# A recharge whose report the service refused, then a cast with that report ahead of it, both lost
# in an outage across a long time away: the report goes again as it left, ahead of the cast, after
# the new start's login, and the cast finds its charge.
add_test(NAME monkey.cast-after-restart COMMAND playtest --save late --seed 831 --minutes 8.5 monkey)
# Taps while the service is away after a kill: a cast, then a swap of the same hero, both queued
# behind the report that tells his recharge. The report still counts him, and the cast finds its
# charge.
add_test(NAME monkey.cast-before-swap COMMAND playtest --save late --seed 1315 --minutes 10 monkey)
# A building upgraded while the device's clock is behind the latest time the service saw, whose clock
# stands still meanwhile: the game's tick ends it first, and the scaffold waits for the service's end
# before it asks for the finish.
add_test(NAME monkey.upgrade-clock-behind COMMAND playtest --save late --seed 1723 --minutes 23 monkey)
