// Thousands of games through the rules' handlers: random presses anywhere,
// skips, timers, settings and stages, and long crossing-heavy paths built on
// purpose until the stroke table is full. After every step the tables must
// hold together; after every game the water, the score and the stage must
// agree with the tables.
#include <chrono>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "fake_host.h"
#include "game/game.h"
#include "game/stroke_table.h"

namespace dromly {
namespace {

using testing::BoardCopy;
using testing::FakeHost;
using testing::Line;

// Deals crosses more often than chance would, so paths get long and costly.
class CrossHeavyRandom final : public RandomSource {
public:
    explicit CrossHeavyRandom(std::uint64_t seed)
        : generator_(seed), engine_(seed ^ 0x9e3779b97f4a7c15ull) {}
    double crossShare = 0.0;
    std::int32_t Draw(std::int32_t n) override {
        if (n == 7 && std::bernoulli_distribution(crossShare)(engine_)) return 6;
        return generator_.Draw(n);
    }

private:
    SeededRandom generator_;
    std::mt19937_64 engine_;
};

bool Sideways(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left;
}

bool SameRowOrColumn(std::int32_t from, std::int32_t to, Direction direction) {
    if (to < 1 || to > kCells) return false;
    if (Sideways(direction)) return (from - 1) / kColumns == (to - 1) / kColumns;
    return true;
}

struct Totals {
    int games = 0, fullStrokeTables = 0, longestPath = 0, celebrations = 0, stageUps = 0;
};

class Soak {
public:
    Soak(std::uint64_t seed, Totals& totals)
        : random_(seed), player_(seed * 31 + 1), totals_(totals) {
        testing::CreateWindowState(host_);
        host_.keepCopies = false;
        game_.SetDefaultAppearance();
        game_.SetDefaults();
        game_.Timer2Timer();  // the start-up pass
        CheckTables();
    }

    void PlayGame() {
        ChooseSettings();
        const std::int32_t stageBefore = game_.Stage;
        host_.ForgetDrawing();
        skips_ = 0;
        sweep_ = Direction::None;
        game_.Button1Click();
        ASSERT_TRUE(host_.Running(TimerId::Timer1));
        ASSERT_EQ(game_.ObstacleCount, stageBefore == 1 ? 3 : stageBefore == 2 ? 5 : 10);
        CheckTables();

        const int kind = Uniform(0, 99);
        const Style style = kind < 20   ? Style::FillTheTable
                            : kind < 60 ? Style::Build
                                        : Style::Chaos;
        const bool waterEarly = style != Style::FillTheTable && Chance(0.3);
        random_.crossShare = style == Style::FillTheTable ? 0.5 : Chance(0.5) ? 0.0 : 0.5;
        if (waterEarly) game_.Timer1Timer();
        for (int step = 0; step < 400000 && GameRuns(); ++step) {
            if (style == Style::Chaos || PathClosed())
                Act();
            else
                BuildPath(style, waterEarly);
            if (::testing::Test::HasFatalFailure()) return;
        }
        ASSERT_FALSE(GameRuns()) << "a game that never ends";
        CheckGameEnd(stageBefore);
        ++totals_.games;
    }

private:
    enum class Style {
        FillTheTable,  // skips for the pieces of a long, costly path
        Build,         // lays what leads on, the rest elsewhere
        Chaos,         // presses anywhere, skips, timers
    };

    bool Chance(double p) { return std::bernoulli_distribution(p)(player_); }
    int Uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(player_);
    }
    bool GameRuns() const {
        return host_.Running(TimerId::Timer1) || host_.Running(TimerId::Timer2);
    }
    bool PathClosed() const { return game_.FlowPath.Dir[game_.FlowCount - 1] == Direction::Ends; }

    void ChooseSettings() {
        auto& s = game_.GameSettings;
        s.StartDelay.Current = 5000 + 1000 * Uniform(0, 10);
        s.WaterInterval.Current = 50 + 10 * Uniform(0, 15);
        // Mostly low targets, so stages move on and the celebration comes.
        s.AdvanceScore.Current = Chance(0.7) ? 600 : 600 + 200 * Uniform(0, 27);
    }

    // One random thing the player or a timer does.
    void Act() {
        const int what = Uniform(0, 99);
        if (what < 30) {
            const std::int32_t x = Uniform(-20, 780);  // apart, so every compiler draws x first
            Press(x, Uniform(-20, 510));
        } else if (what < 45) {
            PressAhead();
        } else if (what < 50) {
            Skip();
        } else if (what < 53) {
            // A double press: the second finds the cell taken.
            const std::int32_t x = Uniform(0, 758), y = Uniform(0, 493);
            Press(x, y);
            Press(x, y);
        } else if (what < 60 && host_.Running(TimerId::Timer1)) {
            game_.Timer1Timer();
        } else {
            Ticks(Uniform(1, 200));
            return;
        }
        CheckTables();
    }

    void Ticks(int count) {
        for (; count > 0 && host_.Running(TimerId::Timer2); --count) game_.Timer2Timer();
        ASSERT_LE(game_.CurrentStroke, game_.StrokeCount);
        ASSERT_TRUE(host_.Faults().empty()) << host_.Faults().front();
    }

    // Grows the path at its open end, back and forth along the rows with a
    // crossing for every sideways step. FillTheTable skips until the wanted
    // piece comes; Build lays any piece that leads on and puts the others
    // elsewhere. Once nothing leads on, the water is let go.
    void BuildPath(Style style, bool waterRuns) {
        const std::int32_t last = game_.FlowCount - 1;
        const Direction direction = game_.FlowPath.Dir[last];
        const std::int32_t ahead = game_.FlowPath.Cell[last] + NeighbourOffset(direction);
        const std::int32_t wanted = game_.IsCellEmpty(ahead) ? Wanted(ahead, direction) : 0;
        if (wanted == 0) {
            if (host_.Running(TimerId::Timer1)) game_.Timer1Timer();
            Ticks(200);
            return;
        }
        const std::int32_t piece = game_.NextPieces[1];
        if (piece == wanted || (style == Style::Build && LeadsOn(piece, ahead, direction)))
            PressCell(ahead);
        else if (style == Style::Build ? Chance(0.9) : Chance(0.03))
            PressCell(Uniform(1, kCells));
        else
            Skip();
        CheckTables();
        if (waterRuns && Chance(0.5)) Ticks(Uniform(1, 30));
    }

    std::int32_t Wanted(std::int32_t cell, Direction direction) {
        const std::int32_t row = (cell - 1) / kColumns;
        if (sweep_ == Direction::None) sweep_ = row < kRows / 2 ? Direction::Down : Direction::Up;
        std::int32_t best = 0, bestRank = 1 << 30;
        for (std::int32_t piece : {7, 3, 4, 5, 6, 2}) {
            if (!LeadsOn(piece, cell, direction)) continue;
            const Direction out = ExitOf(piece, direction);
            const bool sideways = Sideways(out);
            const std::int32_t run = Run(cell, out);
            const std::int32_t rank = sideways ? -100 - run : (out == sweep_ ? -50 : 0) - run;
            if (rank < bestRank) best = piece, bestRank = rank;
        }
        if (best != 0 && ExitOf(best, direction) != sweep_ && !Sideways(ExitOf(best, direction)))
            sweep_ = ExitOf(best, direction);  // the far side is reached: sweep back
        return best;
    }

    // Empty cells in a line from `cell`, going `direction`.
    std::int32_t Run(std::int32_t cell, Direction direction) const {
        std::int32_t length = 0;
        for (std::int32_t at = cell, next = at + NeighbourOffset(direction);
             SameRowOrColumn(at, next, direction) && game_.Board[next] == kEmpty;
             at = next, next += NeighbourOffset(direction))
            ++length;
        return length;
    }

    Direction ExitOf(std::int32_t piece, Direction direction) const {
        if (piece == kCross) return direction;
        for (Side side : kSides)
            if (side != ArrivesBy(direction) && OpensTo(piece, side)) return Leaving(side);
        return direction;
    }

    bool LeadsOn(std::int32_t piece, std::int32_t cell, Direction direction) const {
        if (!OpensTo(piece, ArrivesBy(direction))) return false;
        const Direction out = ExitOf(piece, direction);
        const std::int32_t next = cell + NeighbourOffset(out);
        if (!SameRowOrColumn(cell, next, out)) return false;
        return game_.Board[next] == kEmpty || game_.Board[next] == kCross;
    }

    void PressAhead() {
        const std::int32_t last = game_.FlowCount - 1;
        const Direction direction = game_.FlowPath.Dir[last];
        if (!IsStep(direction)) return;
        const std::int32_t ahead = game_.FlowPath.Cell[last] + NeighbourOffset(direction);
        if (ahead >= 1 && ahead <= kCells) PressCell(ahead);
    }

    void PressCell(std::int32_t cell) {
        const std::int32_t x = CellX(cell) + Uniform(0, 39);
        Press(x, CellY(cell) + Uniform(0, 39));
    }

    // As the window does: a disabled control takes nothing.
    void Press(std::int32_t x, std::int32_t y) {
        if (host_.Enabled(ControlId::PaintBox1)) game_.PaintBox1MouseDown(x, y);
    }
    void Skip() {
        if (!host_.Enabled(ControlId::BitBtn1)) return;
        game_.BitBtn1Click();
        ++skips_;
    }

    void CheckTables() {
        ASSERT_TRUE(host_.Faults().empty()) << host_.Faults().front();
        ASSERT_TRUE(game_.FlowCount == 0 || (game_.FlowCount >= 2 && game_.FlowCount <= 251))
            << game_.FlowCount;
        ASSERT_TRUE(game_.StrokeCount >= 0 && game_.StrokeCount <= 381) << game_.StrokeCount;
        ASSERT_LE(game_.CurrentStroke, std::max(game_.StrokeCount, 1));
        if (game_.FlowCount < 2) return;
        CheckPath();
        CheckStrokes();
        for (std::int32_t i = 1; i <= 4; ++i) {
            if (game_.NextPieces[i] < 1 || game_.NextPieces[i] > 7) FAIL() << "queue entry " << i;
        }
    }

    // Each entry leads to the next through openings that face each other;
    // only the last may be closed; the strokes are those of the cells taken
    // in. Plain loops with one assertion at the end: this runs after every
    // step of thousands of games.
    void CheckPath() {
        const std::int32_t last = game_.FlowCount - 1;
        std::int32_t strokes = 1;  // the source's
        std::int32_t broken = 0;
        for (std::int32_t k = 1; k < last && broken == 0; ++k) {
            const Direction d = game_.FlowPath.Dir[k];
            const std::int32_t from = game_.FlowPath.Cell[k], to = game_.FlowPath.Cell[k + 1];
            if (!IsStep(d) || to != from + NeighbourOffset(d) || !SameRowOrColumn(from, to, d) ||
                !OpensTo(game_.Board[to], ArrivesBy(d)))
                broken = k + 1;
            else
                strokes +=
                    static_cast<std::int32_t>(StrokesFor(game_.Board[to], EntryMotionOf(d)).size());
        }
        ASSERT_EQ(broken, 0) << "the path does not lead into entry " << broken;
        ASSERT_EQ(game_.FlowPath.Cell[1], SourceCell());
        const Direction d = game_.FlowPath.Dir[last];
        ASSERT_TRUE(IsStep(d) || d == Direction::Ends);
        if (IsStep(d)) {
            const std::int32_t from = game_.FlowPath.Cell[last];
            ASSERT_TRUE(SameRowOrColumn(from, from + NeighbourOffset(d), d))
                << "an open end pointing off the board";
        }
        ASSERT_EQ(game_.StrokeCount, strokes + 1);
    }

    void CheckStrokes() {
        std::int32_t wrong = 0;
        for (std::int32_t k = 1; k <= 380 && wrong == 0; ++k) {
            const std::int32_t points = game_.WaterStrokes.Points[k];
            if (k < game_.StrokeCount ? points < 1 || points > 3 : points != 0) wrong = k;
        }
        ASSERT_EQ(wrong, 0) << "stroke entry " << wrong << " is written out of turn (StrokeCount "
                            << game_.StrokeCount << ")";
    }

    std::int32_t SourceCell() const {
        for (std::int32_t cell = 1; cell <= kCells; ++cell)
            if (game_.Board[cell] >= 14 && game_.Board[cell] <= 17) return cell;
        return 0;
    }

    void CheckGameEnd(std::int32_t stageBefore) {
        ASSERT_FALSE(host_.Enabled(ControlId::BitBtn1));
        ASSERT_FALSE(host_.Enabled(ControlId::PaintBox1));
        ASSERT_TRUE(host_.Enabled(ControlId::Button1));
        ASSERT_TRUE(host_.Enabled(ControlId::Button2));
        ASSERT_EQ(host_.beeps.back(), BeepKind::Warning);

        // Every written stroke the water reached drew all its lines.
        std::int64_t expected = -60LL * skips_;
        for (std::int32_t k = 1; k < game_.CurrentStroke; ++k)
            expected += 2LL * game_.WaterStrokes.Ticks[k] * game_.WaterStrokes.Points[k];
        ASSERT_EQ(game_.Score, expected);
        // The tally the summary shows adds up to the same, in whole cells.
        const GameTallyT& t = game_.Tally;
        ASSERT_EQ(t.Skips, skips_);
        ASSERT_EQ(t.SourcePoints + t.OwnPipePoints + t.FixedPipePoints - 60LL * t.Skips,
                  game_.Score);
        ASSERT_EQ(t.OwnPipeLines % 40, 0);
        ASSERT_EQ(t.FixedPipeLines % 40, 0);
        ASSERT_EQ((t.OwnPipeLines + t.FixedPipeLines) / 40 + 2, game_.FlowCount)
            << "a passage for every cell of the path after the source";
        ASSERT_EQ(game_.CurrentStroke, game_.StrokeCount)
            << "the water ran to the end of the written strokes";

        // The water only ever wets the cells of the path.
        std::set<std::int32_t> pathCells;
        for (std::int32_t k = 1; k < game_.FlowCount; ++k) pathCells.insert(game_.FlowPath.Cell[k]);
        for (const Line& line : host_.lines) {
            ASSERT_EQ(line.pen, (Colour{0, 0, 255}));
            const std::int32_t cell = CellAtPoint(line.from.x, line.from.y);
            ASSERT_TRUE(pathCells.contains(cell))
                << "water at (" << line.from.x << ", " << line.from.y << ")";
        }

        const bool cleared = game_.Score > game_.TargetScore;
        const std::int32_t stageAfter = cleared && stageBefore < 3 ? stageBefore + 1 : 1;
        ASSERT_EQ(game_.Stage, stageAfter);
        ASSERT_EQ(host_.Shown(WindowId::Form4), cleared && stageBefore == 3);
        ASSERT_EQ(host_.resultShown, cleared && stageBefore < 3 ? "ome.bmp" : "go.bmp");
        if (stageAfter == 1) {
            ASSERT_EQ(game_.ObstacleCount, 3);
        }

        totals_.fullStrokeTables += game_.StrokeCount == 381 || PathClosedByFullTable();
        totals_.longestPath = std::max(totals_.longestPath, game_.FlowCount - 1);
        totals_.celebrations += host_.Shown(WindowId::Form4);
        totals_.stageUps += stageAfter > stageBefore;
        if (host_.Shown(WindowId::Form4)) {
            for (int i = Uniform(0, 20); i > 0; --i)
                Chance(0.5) ? game_.Timer3Timer() : game_.Timer4Timer();
            ASSERT_TRUE(host_.Faults().empty());
        }
    }

    // The cell ahead of a closed end would have connected, but its strokes did not fit.
    bool PathClosedByFullTable() const {
        const std::int32_t last = game_.FlowCount - 1;
        return game_.FlowPath.Dir[last] == Direction::Ends && game_.StrokeCount > 377;
    }

    FakeHost host_;
    CrossHeavyRandom random_;
    Game game_{host_, random_};
    std::mt19937_64 player_;
    Totals& totals_;
    int skips_ = 0;
    Direction sweep_ = Direction::None;  // the way the rows are taken: Down or Up
};

TEST(Soak, ThousandsOfRandomGamesKeepTheTablesWhole) {
    Totals totals;
    const auto began = std::chrono::steady_clock::now();
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Soak soak(seed, totals);
        for (int game = 0; game < 50; ++game) {
            soak.PlayGame();
            if (::testing::Test::HasFatalFailure()) FAIL() << "seed " << seed << ", game " << game;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "%d games in %.1f s: %d with a full stroke table, longest path %d entries, %d stage ups, "
        "%d celebrations\n",
        totals.games, seconds, totals.fullStrokeTables, totals.longestPath, totals.stageUps,
        totals.celebrations);
    EXPECT_EQ(totals.games, 3000);
    EXPECT_GT(totals.fullStrokeTables, 0) << "no game reached the end of the stroke table";
    EXPECT_GT(totals.celebrations, 0) << "no game cleared the third stage";
}

}  // namespace
}  // namespace dromly
