# The chests' and the shop's server rules.
layer_test(shop_server_tests SERVER_FIXTURE
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ChestHandlersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/StorePurchaseTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ShopHandlersTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/VendorHandlersTest.cpp
  LIBS server)

# The chests' and the shop's game side, and store purchases on their way to the service.
layer_test(shop_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/AnalyticsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ChestRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ShopRulesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/StoreHandoversTest.cpp
  LIBS game)

# The vendor's popups, built from their templates, against a service.
layer_test(shop_scene_tests SCENE_MAIN SOURCES ${CMAKE_CURRENT_LIST_DIR}/VendorPopupsAtHandTest.cpp
  LIBS game gameplugin engine engineplugin)
target_include_directories(shop_scene_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../engine
  ${CMAKE_CURRENT_LIST_DIR}/../frame/scene ${CMAKE_CURRENT_LIST_DIR}/../backend)
