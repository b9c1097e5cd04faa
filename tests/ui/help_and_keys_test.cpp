// "遊び方" tells the rules' own numbers and lists the key table, and the
// table gives no key two meanings in one place.
#include <set>
#include <utility>

#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "game/setting_ranges.h"
#include "game/stages.h"
#include "qt_printers.h"
#include "ui/main/game_keys.h"
#include "ui/main/how_to_play.h"

namespace dromly::test {
namespace {

TEST(HowToPlayText, TellsTheRulesOwnNumbersAndEveryKey) {
    const QString text = HowToPlayText();
    const std::pair<const char*, int> sentences[] = {
        {"はじめは %1 秒", kStartDelayRange.initial / 1000},
        {"自分で置いたパイプでは %1 点", CellPoints(kOwnPipeWeight)},
        {"まっすぐ %1 点", CellPoints(kFixedStraightWeight)},
        {"曲がり %1 点", CellPoints(kFixedBendWeight)},
        {"%1 点減ります", kSkipCost},
        {"昇進する点数（はじめは %1 点）", kAdvanceScoreRange.initial},
        {"%1 段階目をクリアすると", kLastStage},
    };
    for (const auto& [sentence, number] : sentences) {
        const QString expected = QString::fromUtf8(sentence).arg(number);
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%\\d"))));
    // One name for the source, and the words the players asked for.
    for (const char* gone : {"流水口", "流水まで", "では まっすぐ", "段階め"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(gone))) << gone;
    for (const char* said : {"盤の縁", "障害物に当たると止まり", "水が出るまで", "遊び方を開く"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(said))) << said;

    for (const KeyRow& row : GameKeys()) {
        if (!row.names) continue;
        const QString line = QStringLiteral("<td>%1</td><td>&nbsp;&nbsp;%2</td>")
                                 .arg(QString::fromUtf8(row.names), QString::fromUtf8(row.caption));
        EXPECT_TRUE(text.contains(line)) << line.toStdString();
    }
}

// A second row for a key in the same place would never act: the first wins.
TEST(GameKeys, NoKeyHasTwoRowsInOnePlace) {
    for (const KeyPlace place :
         {KeyPlace::Board, KeyPlace::MainWindow, KeyPlace::Help, KeyPlace::SideWindow}) {
        std::set<int> taken;
        for (const KeyRow& row : GameKeys()) {
            if (!row.places.testFlag(place)) continue;
            for (const Qt::Key key : row.keys.Keys())
                EXPECT_TRUE(taken.insert(key).second)
                    << "key " << key << " twice in place " << static_cast<int>(place);
        }
    }
}

}  // namespace
}  // namespace dromly::test
