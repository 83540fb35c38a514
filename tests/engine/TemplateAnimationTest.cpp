/*
 * Builds a rig and its animator from an inline QML template and plays them on the test clock, from
 * the idle loop into a swing whose clip raises an event.
 */
#include "AnimationLibrary.h"
#include "Animator.h"
#include "Loop.h"
#include "Rig.h"
#include "RigPart.h"
#include "TestClock.h"

#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

#include <memory>

// A statically linked QML plugin has to be named in the program, or the template's import of
// Engine finds no module.
Q_IMPORT_QML_PLUGIN(EnginePlugin)

using namespace engine;

// A template declares the figure and its animator; the controller and its clips come from the
// animations folder, each clip read once however many controllers name it.
TEST(AnimationTemplate, ARigWithItsAnimatorFromATemplate)
{
    // The root is shared by the whole process, so it is set back at the end of the test.
    AnimationLibrary::setRoot(":/fixtures/animations");
    QQmlEngine qml;
    qml.addImportPath("qrc:/qt/qml");
    QQmlComponent component(&qml);
    component.setData(R"(
        import QtQuick
        import Engine
        Node {
            Rig {
                objectName: "Hero"
                source: ":/fixtures/merlin.svg"
                Animator { controller: "fighter" }
                Item { objectName: "Health Bar" }
            }
        })",
                      QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto* rig = qobject_cast<Rig*>(Node::require(root, u"Hero"));
    ASSERT_EQ(rig->partCount(), 9);
    // The rig puts its parts beneath the children a template declares, so the bar stays topmost.
    EXPECT_EQ(rig->childItems().last()->objectName(), "Health Bar");
    EXPECT_EQ(Node::find(rig, u"weapon"), rig->part("weapon")) << "parts are found by name, like any node";

    Animator& animator = Animator::require(rig);
    ASSERT_NE(animator.controller(), nullptr);
    int hits = 0;
    animator.on("dealDamage", animator.lifetime(), [&](const AnimationEvent&) { ++hits; });
    playSeconds(0.5);
    EXPECT_EQ(animator.currentState(), "Idle");
    animator.setBool("attack", true);
    playSeconds(1.2); // the idle loop ends at 1.2, and the swing strikes 0.42 later
    EXPECT_EQ(animator.currentState(), "Swing");
    // The two plays add up to 0.5 + 1.2 = 1.7 s and the strike falls at 1.2 + 0.42 = 1.62 s, so it
    // is heard once.
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(AnimationLibrary::controller("sleeper")->states[0].clip, animator.controller()->states[0].clip);
    Loop::instance().destroyNow(root);
    AnimationLibrary::setRoot(":/animations");
}
