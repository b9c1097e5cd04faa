// The summary at a game's end, as a player meets it: only when asked for;
// its numbers the same as the replay tool's dump of the same game says;
// clear of the splash, never in BackBuffer, put away by a click on it or the
// next Start; and the rank of a game that enters the best kept.
#include "ui/main/game_summary.h"

#include <cstdio>
#include <sstream>
#include <string>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "game/scoring.h"
#include "game_window_fixture.h"
#include "saved/score_file.h"

namespace dromly::test {
namespace {

// What the replay tool prints for `script`.
std::string Replayed(const std::string& script) {
    const std::string command =
        "printf '" + script + "' | '" + std::string(DROMLY_REPLAY_BINARY) + "'";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string LineOf(const std::string& dump, const std::string& key) {
    std::istringstream lines(dump);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key + ' ', 0) == 0) return line.substr(key.size() + 1);
    return {};
}

// The figures a dump tells: the path's cells after the source by the codes
// the board holds there, and the score.
SummaryFigures FromDump(const std::string& dump, int skips, int target) {
    int board[kCells + 1] = {};
    for (int row = 1; row <= kRows; ++row) {
        std::istringstream cells(LineOf(dump, "row " + std::to_string(row)));
        for (int column = 1; column <= kColumns; ++column)
            cells >> board[kColumns * (row - 1) + column];
    }
    SummaryFigures f;
    std::istringstream flow(LineOf(dump, "flow"));
    int count = 0;
    flow >> count;
    std::string entry;
    for (int k = 1; k < count && flow >> entry; ++k) {
        if (k == 1) continue;
        const int code = board[std::stoi(entry.substr(0, entry.find(':')))];
        if (code <= kCross) {
            ++f.ownCells;
            f.ownPoints += CellPoints(kOwnPipeWeight);
        } else {
            ++f.fixedCells;
            f.fixedPoints += CellPoints(code <= 9 ? kFixedStraightWeight : kFixedBendWeight);
        }
    }
    f.sourcePoints = 14;
    f.skips = skips;
    f.skipCost = skips * kSkipCost;
    f.total = std::stoi(LineOf(dump, "score"));
    f.target = target;
    f.cleared = f.total > target;
    return f;
}

class Summary : public GameWindow {
protected:
    // Lays the pieces that lead the path on, skipping those that do not,
    // until the path meets something taken: the same presses and skips go
    // into the replay's script. Answers the script and the skips.
    std::pair<std::string, int> PlayAGame() {
        std::string script = "seed 15\\ntick\\nstart\\n";
        int skips = 0;
        for (int step = 0; step < 40; ++step) {
            const Game& g = form.game();
            const Direction way = g.FlowPath.Dir[g.FlowCount - 1];
            if (!IsStep(way)) break;
            const int ahead = g.FlowPath.Cell[g.FlowCount - 1] + NeighbourOffset(way);
            if (g.Board[ahead] != kEmpty) break;
            if (!OpensTo(g.NextPieces[1], ArrivesBy(way))) {
                QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
                script += "skip\\n";
                ++skips;
                continue;
            }
            ClickCell(ahead);
            script += "press " + std::to_string(CellX(ahead) + 20) + ' ' +
                      std::to_string(CellY(ahead) + 20) + "\\n";
        }
        return {script + "run\\ndump\\n", skips};
    }
    void ClickAt(QPoint at) { QTest::mouseClick(form.PaintBox1, Qt::LeftButton, {}, at); }
};

TEST_F(Summary, NoneUnlessAskedFor) {
    Start();
    RunOut();
    EXPECT_FALSE(comforts().SummaryShown());
    EXPECT_EQ(Shown(form), BackBuffer());
}

TEST_F(Summary, TellsWhatTheReplaysDumpOfTheSameGameSays) {
    comforts().SetChoice(&ComfortChoices::ShowSummary, true);
    Start();
    const auto [script, skips] = PlayAGame();
    RunOut();
    const std::optional<SummaryFigures> shown = comforts().SummaryShown();
    ASSERT_TRUE(shown);
    const std::string dump = Replayed(script);
    ASSERT_NE(LineOf(dump, "score"), "") << dump;
    SummaryFigures expected = FromDump(dump, skips, 2000);
    expected.stage = 1;
    expected.rank = 1;  // the first game kept
    EXPECT_EQ(*shown, expected);
    EXPECT_GT(shown->ownCells, 0) << "a game with pieces in it";
    EXPECT_EQ(shown->total, form.game().Score);

    const QStringList lines = SummaryLines(*shown);
    EXPECT_EQ(lines[0], QStringLiteral("段階 1 クリアならず")) << "said in words";
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("新記録")));
    EXPECT_TRUE(lines.join('\n').contains(
        QStringLiteral("捨てたパイプ %1 本、−%2 点").arg(skips).arg(skips * kSkipCost)));
}

TEST_F(Summary, OverTheBoardClearOfTheSplashUntilAClickOnItOrTheNextStart) {
    comforts().SetChoice(&ComfortChoices::ShowSummary, true);
    comforts().SetChoice(&ComfortChoices::ShowLeak, true);
    for (int game = 0; game < 3; ++game) {  // sources in other places
        SCOPED_TRACE(game);
        Start();
        RunOut();
        const std::optional<QRect> plate = comforts().SummaryPlace();
        const std::optional<QRect> splash = comforts().SplashPlace();
        ASSERT_TRUE(plate);
        ASSERT_TRUE(splash);
        EXPECT_FALSE(plate->intersects(*splash));
        EXPECT_TRUE(kField.contains(*plate));
        const QImage kept = BackBuffer().copy();
        const QImage shown = Shown(form);
        EXPECT_NE(shown.copy(*plate), kept.copy(*plate));
        EXPECT_EQ(shown.copy(700, 0, 59, 494), kept.copy(700, 0, 59, 494)) << "not on the panel";

        // A click beside the plate leaves it; one on it puts it away.
        ClickAt(plate->top() > kField.top() + 40
                    ? QPoint(plate->center().x(), plate->top() - 8)
                    : QPoint(plate->center().x(), plate->bottom() + 8));
        EXPECT_TRUE(comforts().SummaryShown());
        ClickAt(plate->center());
        EXPECT_FALSE(comforts().SummaryShown());
        EXPECT_EQ(Shown(form).copy(*plate), kept.copy(*plate)) << "nothing of it left behind";
        EXPECT_EQ(BackBuffer(), kept) << "nothing of it in BackBuffer";
        EXPECT_TRUE(comforts().LeakShown());
    }
    RunOut();
    Start();
    RunOut();
    ASSERT_TRUE(comforts().SummaryShown());
    Start();
    EXPECT_FALSE(comforts().SummaryShown()) << "the next Start puts it away";
    // Turned on between games, it shows the game just ended; off, it goes.
    RunOut();
    comforts().SetChoice(&ComfortChoices::ShowSummary, false);
    EXPECT_FALSE(comforts().SummaryShown());
    comforts().SetChoice(&ComfortChoices::ShowSummary, true);
    EXPECT_TRUE(comforts().SummaryShown());
}

// The rank of a game among the kept of its list; none for a game that does
// not enter it.
TEST_F(Summary, AGameThatEntersTheBestKeptSaysItsRank) {
    comforts().SetChoice(&ComfortChoices::ShowSummary, true);
    Start();
    RunOut();  // 14, the first kept: a new best
    ASSERT_TRUE(comforts().SummaryShown());
    EXPECT_EQ(comforts().SummaryShown()->rank, 1);
    Start();
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    RunOut();  // -46, second
    EXPECT_EQ(comforts().SummaryShown()->rank, 2);
    const QString told = SummaryLines(*comforts().SummaryShown()).join('\n');
    EXPECT_TRUE(told.contains(QStringLiteral("記録の 2 位"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("新記録")));
    for (int i = 0; i < 8; ++i) {
        Start();
        RunOut();
    }
    Start();
    for (int i = 0; i < 3; ++i) QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    RunOut();  // -166, below the ten kept
    ASSERT_TRUE(comforts().SummaryShown());
    EXPECT_EQ(comforts().SummaryShown()->rank, std::nullopt);
    EXPECT_FALSE(
        SummaryLines(*comforts().SummaryShown()).join('\n').contains(QStringLiteral("位")));
}

}  // namespace
}  // namespace dromly::test
