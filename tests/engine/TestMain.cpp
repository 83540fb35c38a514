// Engine and backend tests run on a simulated clock, frame by frame, with a real Qt application
// and no display.
#include "Clocks.h"
#include "TestClock.h"

#include <QtCore/QtGlobal>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

engine::ManualClocks& testClock()
{
    static engine::ManualClocks clocks;
    return clocks;
}

int main(int argc, char** argv)
{
    engine::Clocks::install(&testClock());
    // No display is needed, nor wanted: the tests draw offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
