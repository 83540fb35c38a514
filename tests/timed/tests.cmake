# Journeys, the world map, missions, the eclipse and the report of time away.
layer_test(timed_tests SOURCES timed/TimedTablesTest.cpp LIBS game)
