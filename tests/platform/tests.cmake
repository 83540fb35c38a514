# The desktop's stand-ins for outside services.
layer_test(platform_tests SOURCES platform/DesktopNotificationsTest.cpp LIBS platform)
