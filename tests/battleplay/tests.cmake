# Boss and goblin waves, drops and stage loot, the flying loot and the numbers over the fighters.
layer_test(battle_play_tests SCENE_MAIN SOURCES battleplay/BossWaveTest.cpp
  battleplay/LootTest.cpp battleplay/EclipseWaveTest.cpp battleplay/SwapTest.cpp battleplay/ChargeReportTest.cpp battleplay/SceneHelpersTest.cpp battleplay/TapBonusTest.cpp battleplay/SkillAimTest.cpp battleplay/OwnFingerTest.cpp LIBS Qt6::Test game gameplugin engine engineplugin)
target_include_directories(battle_play_tests PRIVATE engine frame frame/scene battle ${CMAKE_CURRENT_LIST_DIR}/..)
