/*
 * Writes QML source as text and has a GalleryStage build it, with one gallery entry for each
 * sheet. A sheet function fills a raw QML template with a list of names or records, and the
 * template's Repeater makes a cell or a row from each of them. Lists too long for one sheet are
 * cut into pages numbered from 1. The pose sheets need a second step: once their items exist, the
 * rigs are found by object name and posed from the animation clips. The paged lists are gathered
 * when addContactSheets runs, but the QML is written only when an entry's callback is called.
 */
#include "GallerySheets.h"

#include "Gallery.h"
#include "GalleryStage.h"

#include "AnimationLibrary.h"
#include "AnimatorController.h"
#include "Rig.h"

#include <QtCore/QDir>
#include <QtCore/QStringList>
#include <QtQuick/QQuickItem>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Makes the inside of a QML array: a and b become "a", "b", and an empty list leaves nothing
// between the template's brackets, which is still a valid array. Items go in unescaped, so none
// may hold a double quote or a backslash.
QString quotedList(const QStringList& items)
{
    QStringList quoted;
    for (const QString& item : items)
        quoted << QStringLiteral("\"%1\"").arg(item);
    return quoted.join(QStringLiteral(", "));
}

// The sheet number comes from the offset: 33 items at 16 to a sheet start pages at 0, 16 and 32,
// numbered 1, 2 and 3, and the last holds a single item because mid() stops at the end of the
// list. An empty list adds no entry. perSheet must be above zero, or the loop would not advance.
void addPaged(Gallery& gallery, const std::string& prefix, const QStringList& items, qsizetype perSheet,
              QByteArray (*sheet)(const QStringList&))
{
    for (qsizetype first = 0; first < items.size(); first += perSheet) {
        const QStringList page = items.mid(first, perSheet);
        // The page is copied into the callback because the local one is gone after this turn of
        // the loop. The QML is made from that copy when the callback runs.
        gallery.addArt(prefix + std::to_string(first / perSheet + 1),
                       [page, sheet](GalleryStage& s) { s.build(sheet(page)); });
    }
}

// ---------------------------------------------------------------------------------------------
// The cast at rest: sixteen figures to a sheet, four by four, each named under it.

constexpr int figuresPerSheet = 16;

// Reads the folder itself, so a new drawing joins these sheets with no list to edit. The filter
// lets through only names that end in .svg, which is what makes chopping four characters right:
// merlin-0.svg becomes merlin-0.
QStringList castNames()
{
    QStringList names;
    for (const QString& file :
         QDir(QStringLiteral(":/art/cast")).entryList({QStringLiteral("*.svg")}, QDir::Files))
        names << file.chopped(4);
    return names;
}

QByteArray castSheet(const QStringList& names)
{
    // Outside its one placeholder the template may hold no percent sign followed by a digit, since
    // arg() would take that for a place to fill. The same holds for the other templates below.
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    color: Theme.night
    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: Theme.gap
        Repeater {
            model: [%1]
            Column {
                required property string modelData
                spacing: 4
                Picture { art: "cast/" + modelData + ".svg"; width: 170; height: 250 }
                Label {
                    content: modelData
                    literal: true
                    outlined: true
                    width: 170
                    height: 32
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
)")
        .arg(quotedList(names))
        .toUtf8();
}

// ---------------------------------------------------------------------------------------------
// The key poses: a row for each model, named over it, and a column for each moment of its fight,
// drawn from the very clips its animator plays.

struct Model
{
    const char* art;        // under art/cast
    const char* controller; // its animator's, as its template names it
};

// Every model, in the order of the cast sheets' neighbours: heroes by kind and tier, then the species.
const std::vector<Model>& models()
{
    // A model's position here is its identity on the pose sheets: modelIndices() hands out
    // positions, and poseSheet() and buildPoseSheet() look them up again. Unlike the cast sheets,
    // this list is not read from the folder, so a new figure needs a line here to get its poses.
    // It is built once, so references into it stay good.
    static const std::vector<Model> all{
        {"merlin-0", "hero/caster"},       {"merlin-1", "hero/caster"},
        {"merlin-2", "hero/caster"},       {"arthur-0", "hero/melee"},
        {"arthur-1", "hero/melee"},        {"arthur-2", "hero/melee"},
        {"atlas-0", "hero/melee"},         {"atlas-1", "hero/melee"},
        {"atlas-2", "hero/melee"},         {"balrog-0", "hero/balrog"},
        {"balrog-1", "hero/balrog"},       {"balrog-2", "hero/balrog"},
        {"borgia-0", "hero/melee"},        {"borgia-1", "hero/melee"},
        {"borgia-2", "hero/melee"},        {"celeste-0", "hero/celeste"},
        {"celeste-1", "hero/celeste"},     {"celeste-2", "hero/celeste"},
        {"circe-0", "hero/circe"},         {"circe-1", "hero/circe"},
        {"circe-2", "hero/circe"},         {"danzo-0", "hero/danzo"},
        {"danzo-1", "hero/melee"},         {"danzo-2", "hero/melee"},
        {"drogo-0", "hero/drogo"},         {"drogo-1", "hero/drogo"},
        {"drogo-2", "hero/drogo"},         {"edith-0", "hero/edith"},
        {"edith-1", "hero/edith"},         {"edith-2", "hero/edith"},
        {"elaine-0", "hero/elaine"},       {"elaine-1", "hero/elaine"},
        {"elaine-2", "hero/elaine"},       {"celt-a", "enemy/celt-champion"},
        {"celt-b", "enemy/celt-chief"},    {"celt-c", "enemy/melee"},
        {"dwarf-a", "enemy/dwarf"},        {"dwarf-b", "enemy/dwarf"},
        {"dwarf-c", "enemy/dwarf-raider"}, {"goblin-a", "enemy/melee"},
        {"goblin-b", "enemy/melee"},       {"goblin-c", "enemy/melee"},
        {"goblin-loot", "enemy/loot"},     {"golem-a", "enemy/melee"},
        {"golem-b", "enemy/melee"},        {"golem-c", "enemy/melee"},
        {"knight-a", "enemy/melee"},       {"knight-b", "enemy/melee"},
        {"knight-c", "enemy/melee"},       {"mage-a", "enemy/mage"},
        {"mage-b", "enemy/mage"},          {"mage-c", "enemy/mage-pyromancer"},
        {"pirate-a", "enemy/pirate"},      {"pirate-b", "enemy/pirate"},
        {"pirate-c", "enemy/pirate"},      {"samurai-a", "enemy/melee"},
        {"samurai-b", "enemy/melee"},      {"samurai-c", "enemy/melee"},
        {"skeleton-a", "enemy/archer"},    {"skeleton-b", "enemy/archer"},
        {"skeleton-c", "enemy/archer"},    {"mordred", "enemy/mordred"},
    };
    return all;
}

// Where in its clip a pose is taken.
enum class Moment
{
    Rest,   // a little way into a loop
    WindUp, // most of the way to the blow
    Blow,   // the clip's first key-frame event: the blade lands, the shot leaves
    End,    // the last frame
};

// Two columns may share a state and differ only in the moment, as Wind-up and Strike both do with
// Attack 1.
struct PoseColumn
{
    const char* title;
    std::vector<const char*> states; // the first the controller has
    Moment moment;
};

const std::vector<PoseColumn>& poseColumns()
{
    // The order is the order on the sheet, and the last column is treated apart: poseSheet()
    // widens it and shifts its figure, so Down must stay last. Six cells of 100 and one of 128
    // make the 728 written there as the width of a model's name; another column would change that
    // sum.
    static const std::vector<PoseColumn> all{
        {"Idle", {"Idle"}, Moment::Rest},
        {"Wind-up", {"Attack 1"}, Moment::WindUp},
        {"Strike", {"Attack 1"}, Moment::Blow},
        {"Crit", {"Crit"}, Moment::Blow},
        {"Cast", {"Active Skill 1", "Cast", "Jeer"}, Moment::Blow},
        {"Hurt", {"Take Damage"}, Moment::WindUp},
        {"Down", {"Die", "Death"}, Moment::End},
    };
    return all;
}

// Each model takes 200 in height, 30 for its name and 170 for its figures. With the titles and the
// gaps, six of them reach down to 24 + 30 + 6 * 206 = 1290. The 62 models fill ten sheets and
// leave two for an eleventh.
constexpr int modelsPerPoseSheet = 6;

// Positions in models() as decimal text, "0" upwards, so that a page of them can be cut with mid()
// and turned back with toUInt().
QStringList modelIndices()
{
    QStringList indices;
    for (std::size_t i = 0; i < models().size(); ++i)
        indices << QString::number(i);
    return indices;
}

// Lays out the titles and an unposed rig for each model and column; buildPoseSheet() does the
// posing. Each rig's object name holds its row on this page and its column, which is the only link
// between the item and what it should show.
QByteArray poseSheet(const QStringList& indices)
{
    QStringList rows;
    for (const QString& index : indices) {
        const Model& model = models()[index.toUInt()];
        // The side is read from the start of the controller's name: enemy/dwarf gives true and
        // hero/melee gives false. It decides which way the figure faces and which way a fallen one
        // is shifted: in the last cell, 128 wide, a hero stands at 64 + 22 = 86 and an enemy at 64
        // - 22 = 42.
        rows << QStringLiteral("{ art: \"%1\", enemy: %2 }")
                    .arg(QLatin1String(model.art),
                         QLatin1String(std::string_view(model.controller).starts_with("enemy") ? "true"
                                                                                               : "false"));
    }
    QStringList titles;
    for (const PoseColumn& column : poseColumns())
        titles << QLatin1String(column.title);
    // %1 takes the model records, %2 the column titles and %3 the number of columns, so "%3 - 1"
    // is the index of the last one. All three are filled by a single arg() call, which does not
    // search the inserted text for further placeholders.
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    readonly property int cell: 100
    readonly property int lastCell: 128
    color: Theme.night
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        spacing: 6
        Row {
            Repeater {
                model: [%2]
                Label {
                    required property string modelData
                    required property int index
                    content: modelData
                    literal: true
                    outlined: true
                    width: index === %3 - 1 ? lastCell : cell
                    height: 30
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
        Repeater {
            model: [%1]
            Column {
                id: row
                required property var modelData
                required property int index
                Label {
                    content: row.modelData.art
                    literal: true
                    outlined: true
                    width: 728
                    height: 30
                }
                Row {
                    Repeater {
                        model: %3
                        Item {
                            required property int index
                            // A fallen figure lies at full length: the last column gives it room.
                            width: index === %3 - 1 ? lastCell : cell
                            height: 170
                            Rig {
                                objectName: "pose:" + row.index + ":" + parent.index
                                // A fallen figure lies behind its feet: shift it into its cell.
                                x: parent.width / 2 + (parent.index === %3 - 1 ? (row.modelData.enemy ? -22 : 22) : 0)
                                y: parent.height - 14
                                source: ":/art/cast/" + row.modelData.art + ".svg"
                                unitScale: 0.5
                                flipped: row.modelData.enemy
                            }
                        }
                    }
                }
            }
        }
    }
}
)")
        .arg(rows.join(QStringLiteral(", ")), quotedList(titles), QString::number(poseColumns().size()))
        .toUtf8();
}

// With a length of 1.2 and a first event at 0.4, Rest is 0.36, WindUp 0.3, Blow 0.4 and End 1.2.
// Without events the blow is put at half the length, 0.6, and WindUp falls at 0.45.
double momentTime(const engine::Clip& clip, Moment moment)
{
    const double blow = clip.events.empty() ? clip.length * 0.5 : clip.events.front().time;
    switch (moment) {
    case Moment::Rest:
        return clip.length * 0.3;
    case Moment::WindUp:
        return blow * 0.75;
    case Moment::Blow:
        return blow;
    case Moment::End:
        return clip.length;
    }
    return 0;
}

// Poses one rig as its animator would at that moment; a model without the state stays hidden.
void pose(engine::Rig& rig, const Model& model, const PoseColumn& column)
{
    const auto controller = engine::AnimationLibrary::controller(model.controller);
    const engine::AnimatorState* state = nullptr;
    // Names are tried in the column's order, and a state that has no clip is passed over like a
    // missing one. The Cast column thus goes from Active Skill 1 to Cast and then to Jeer.
    for (const char* name : column.states)
        if (const int i = controller->stateIndex(name); i >= 0 && controller->states[i].clip) {
            state = &controller->states[i];
            break;
        }
    if (!state) {
        // Only the rig is hidden. Its cell keeps its width, so the columns after it stay under
        // their titles.
        rig.setVisible(false);
        return;
    }
    const engine::Clip& clip = *state->clip;
    // Keeps the sample within the clip even when its event is timed past the end.
    const double t = std::min(momentTime(clip, column.moment), clip.length);
    // One entry for each part, in the rig's own order. A part that no track moves keeps the
    // default pose.
    std::vector<engine::Pose> poses(static_cast<std::size_t>(rig.partCount()));
    // One controller can serve several drawings, as hero/melee does for arthur and atlas, so a
    // track may name a part this rig does not have; such a track is skipped.
    for (const engine::Track& track : clip.tracks)
        if (const int part = rig.partIndex(track.part); part >= 0)
            poses[static_cast<std::size_t>(part)].set(track.channel, track.sample(t));
    rig.setPose(poses);
}

// Every rig on the sheet, through the item tree: a Repeater's figures are its parent's children
// as items, not as objects.
void collectRigs(QQuickItem* item, std::vector<engine::Rig*>& rigs)
{
    // A rig is listed before anything beneath it, and the search goes on into its children as
    // well.
    if (auto* rig = qobject_cast<engine::Rig*>(item)) rigs.push_back(rig);
    for (QQuickItem* child : item->childItems())
        collectRigs(child, rigs);
}

// The sheet must be built first, since the rigs and the object names read below come into being
// with it.
void buildPoseSheet(GalleryStage& s, const QStringList& indices)
{
    std::vector<engine::Rig*> rigs;
    collectRigs(s.build(poseSheet(indices)), rigs);
    for (engine::Rig* rig : rigs) {
        const QStringList where = rig->objectName().split(QLatin1Char(':'));
        if (where.size() != 3 || where[0] != QLatin1String("pose")) continue;
        // The row counts within the page, so it goes through indices to reach the model. On the
        // second sheet, which holds "6" to "11", pose:2:6 means indices[2], which is "8" and so
        // atlas-2, in column 6, Down.
        const Model& model = models()[indices[where[1].toInt()].toUInt()];
        pose(*rig, model, poseColumns()[where[2].toUInt()]);
    }
}

// ---------------------------------------------------------------------------------------------
// The skill icons: a row for each hero, named at its start: the six skills, then the active
// button lit and spent. Merlin's tap bonuses close the sheet.

QByteArray skillSheet()
{
    QStringList rows;
    // Each name is both the row's label and the start of its icon files, so merlin leads to
    // skills/merlin-1.svg and on to skills/merlin-active-disabled.svg: eight icons a row.
    for (const char* hero : {"merlin", "arthur", "atlas", "balrog", "borgia", "celeste", "circe", "danzo",
                             "drogo", "edith", "elaine"}) {
        QStringList icons;
        for (int i = 1; i <= 6; ++i)
            icons << QStringLiteral("skills/%1-%2.svg").arg(QLatin1String(hero)).arg(i);
        icons << QStringLiteral("skills/%1-active.svg").arg(QLatin1String(hero))
              << QStringLiteral("skills/%1-active-disabled.svg").arg(QLatin1String(hero));
        rows << QStringLiteral("{ name: \"%1\", icons: [%2] }").arg(QLatin1String(hero), quotedList(icons));
    }
    QStringList bonus;
    for (const char* kind : {"Damage", "Gold", "Gems", "Hourglass"})
        bonus << QStringLiteral("skills/Merlin_Secondary_Skill_Buff_Icon_%1.svg").arg(QLatin1String(kind));
    // Has the same two fields as a hero's record, so the same row delegate draws it, with four
    // icons in place of eight.
    rows << QStringLiteral("{ name: \"tap bonus\", icons: [%1] }").arg(quotedList(bonus));
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    color: Theme.night
    Column {
        anchors.centerIn: parent
        spacing: 10
        Repeater {
            model: [%1]
            Row {
                required property var modelData
                spacing: 6
                Label {
                    content: parent.modelData.name
                    literal: true
                    outlined: true
                    width: 120
                    height: 90
                    verticalAlignment: Text.AlignVCenter
                }
                Repeater {
                    model: parent.modelData.icons
                    Picture { required property string modelData; art: modelData; width: 70; height: 90; fillMode: Image.PreserveAspectFit }
                }
            }
        }
    }
}
)")
        .arg(rows.join(QStringLiteral(", ")))
        .toUtf8();
}

// ---------------------------------------------------------------------------------------------
// The effects, loot, status marks and the backdrops' weather, each fitted into its cell and named
// under it.

constexpr int effectsPerSheet = 36;

// Goes folder by folder, in the order given here. The folder stays in each path because the art is
// looked up by it; the sheet strips it for the label, so files of one name in two folders would
// look alike there.
QStringList effectArt()
{
    QStringList art;
    for (const char* folder : {"fx", "loot", "status", "backdrops/ambient"})
        for (const QString& file : QDir(QStringLiteral(":/art/%1").arg(QLatin1String(folder)))
                                       .entryList({QStringLiteral("*.svg")}, QDir::Files))
            art << QStringLiteral("%1/%2").arg(QLatin1String(folder), file);
    return art;
}

// Each picture is scaled by the tightest of three limits: 170 in width, 96 in height and 1.6 times
// its own size. One of 340 by 96 gets 0.5 and is drawn 170 by 48; one of 20 by 20 stops at 1.6 and
// is drawn 32 by 32. The floor of 1 keeps a picture without a size from dividing by zero.
QByteArray effectSheet(const QStringList& art)
{
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    color: Theme.night
    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: 8
        Repeater {
            model: [%1]
            Column {
                required property string modelData
                readonly property size own: Display.artSize(modelData)
                readonly property real fit: Math.min(170 / Math.max(1, own.width), 96 / Math.max(1, own.height), 1.6)
                Item {
                    width: 176
                    height: 100
                    Picture {
                        anchors.centerIn: parent
                        art: modelData
                        width: Math.round(own.width * fit)
                        height: Math.round(own.height * fit)
                    }
                }
                Label {
                    content: modelData.split("/").pop().replace(".svg", "")
                    literal: true
                    outlined: true
                    width: 176
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                    // A long file name shrinks to its cell: the sheet is for the eye, not the game.
                    minimumPixelSize: 14
                }
            }
        }
    }
}
)")
        .arg(quotedList(art))
        .toUtf8();
}

// ---------------------------------------------------------------------------------------------
// The twelve backdrops, each its four layers stacked as the battlefield stacks them, with its
// picture number and the name of its area.

QByteArray backdropSheet()
{
    // Pairs of art folder and shown name. The position in this table gives the picture number, so
    // a line put in the middle renumbers those after it.
    const char* areas[][2] = {
        {"meadow", "Dinas Emrys"},
        {"tintagel-cave", "Tintagel Cave"},
        {"dungeness-mirage", "Dungeness"},
        {"broceliande-forest", "Broceliande"},
        {"snowdonia-pass", "Snowdonia Pass"},
        {"camelot-outskirts", "Camelot"},
        {"avalon-passing", "Avalon Passing"},
        {"messina-straight", "Messina Strait"},
        {"mount-etna", "Mount Etna"},
        {"camlann-castle", "Camlann Castle"},
        {"misty-woods", "Misty Woods"},
        {"crimson-grove", "Crimson Grove"},
    };
    QStringList rows;
    int number = 0;
    // Counting starts at 0: the labels run from "0 Dinas Emrys" to "11 Crimson Grove".
    for (const auto& [folder, name] : areas)
        rows << QStringLiteral("{ folder: \"%1\", name: \"%2 %3\" }")
                    .arg(QLatin1String(folder))
                    .arg(number++)
                    .arg(QLatin1String(name));
    // The layers are listed from back to front, since later siblings are painted over earlier
    // ones; ground in front of sky depends on that order. Inside the inner Repeater modelData is
    // the layer's name, so the area's record is reached through parent.parent.
    return QStringLiteral(R"(
import QtQuick
import Engine

Rectangle {
    color: Theme.night
    Grid {
        anchors.centerIn: parent
        columns: 4
        spacing: 10
        Repeater {
            model: [%1]
            Column {
                required property var modelData
                spacing: 2
                Item {
                    width: 172
                    height: 306
                    Repeater {
                        model: ["sky", "far", "mid", "ground"]
                        Picture {
                            required property string modelData
                            anchors.fill: parent
                            art: "backdrops/" + parent.parent.modelData.folder + "/" + modelData + ".svg"
                        }
                    }
                }
                Label {
                    content: modelData.name
                    literal: true
                    outlined: true
                    width: 172
                    height: 28
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }
}
)")
        .arg(rows.join(QStringLiteral(", ")))
        .toUtf8();
}

} // namespace

void addContactSheets(Gallery& gallery)
{
    // castNames() and effectArt() read the art folders here, while the entries are being added, so
    // the art must be available by then.
    addPaged(gallery, "cast-", castNames(), figuresPerSheet, castSheet);
    const QStringList indices = modelIndices();
    // Pages as addPaged() does, but with its own loop: addPaged() takes a function that only
    // returns QML, and these sheets must also pose their rigs after the build.
    for (qsizetype first = 0; first < indices.size(); first += modelsPerPoseSheet) {
        const QStringList page = indices.mid(first, modelsPerPoseSheet);
        gallery.addArt("poses-" + std::to_string(first / modelsPerPoseSheet + 1),
                       [page](GalleryStage& s) { buildPoseSheet(s, page); });
    }
    gallery.addArt("skill-icons", [](GalleryStage& s) { s.build(skillSheet()); });
    addPaged(gallery, "effects-", effectArt(), effectsPerSheet, effectSheet);
    gallery.addArt("backdrops", [](GalleryStage& s) { s.build(backdropSheet()); });
}
