/*
 * Builds the window that explains the rules and holds the player's choices, the language and the
 * best scores. The rules stand on the left, their numbers filled in from the game's constants; the
 * right column is generated from the table of choices, one box for each captioned row. The
 * constructor only lays the controls out: ShowChoices and ShowScores put the current values in and
 * can be called again whenever these change. New text can change the window's size, and
 * resizeEvent then keeps it centred where it was.
 */
#include "how_to_play.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "game/scoring.h"
#include "game/setting_ranges.h"
#include "game/stages.h"
#include "game_keys.h"
#include "platform/japanese_fonts.h"
#include "ui/common/side_window.h"

namespace dromly {
namespace {

QFont Gothic(int pixels, bool bold = false) {
    return JapaneseFont(QStringLiteral("ＭＳ Ｐゴシック"), pixels, bold);
}

// Rich text only for bold headings and the table of keys. The numbers are
// the rules' own, filled in by HowToPlayText, in either language.
const char kRules[] = QT_TRANSLATE_NOOP(
    "dromly::HowToPlay",
    "<p><b>目的</b><br>"
    "水源から流れ出す水の先に、パイプをつないで道を作ります。水が長く流れるほど点数が増えます。"
    "水は道の切れ目（パイプのない所や、つながらないパイプ）、盤の縁、障害物に当たると止まり、"
    "そこでゲームは終わりです。</p>"
    "<p><b>パイプ</b><br>"
    "盤の空いたマスを押すと、右の「つぎ」のいちばん上のパイプがそこに置かれます。"
    "置いたパイプは動かせません。十字のパイプは水がまっすぐ通り抜け、縦と横の二度使えます。"
    "空いたマスならどこに置いても点は減りません。</p>"
    "<p><b>水が出るまでの時間</b><br>"
    "開始してから水源から水が出るまで、しばらく時間があります（はじめは %1 秒）。"
    "その間にもパイプを置けます。</p>"
    "<p><b>点数</b><br>"
    "水が 1 マス流れるごとに、自分で置いたパイプでは %2 点、"
    "はじめから盤にある固定パイプではまっすぐ %3 点、曲がり %4 点です。<br>"
    "赤い矢印のボタンで「つぎ」のパイプを捨てると、%5 点減ります。</p>"
    "<p><b>段階</b><br>"
    "点数が昇進する点数（はじめは %6 点）を超えると、次の段階に進みます。"
    "段階は %7 つで、進むほど障害物と固定パイプが増えます。"
    "%7 段階目をクリアするとお祝いです。超えられなければ %8 段階目に戻ります。"
    "水が出るまでの時間、水の速度、昇進する点数は「設定」で変えられます。</p>"
    "<p><b>キー</b></p>");

// The check boxes' captions and the keys' words, in the language the game speaks.
QString ChoiceCaption(const char* caption) {
    // A text is found only under the context named here, and comes back unchanged when it has no
    // translation.
    return QCoreApplication::translate("dromly::ComfortChoices", caption);
}
QString KeyWords(const char* words) {
    return QCoreApplication::translate("dromly::GameKeys", words);
}

QString KeyRows() {
    QString rows = QStringLiteral("<table cellspacing='0' cellpadding='1'>");
    for (const KeyRow& row : GameKeys()) {
        // A key without words for its name is left out of the table.
        if (!row.names) continue;
        // Both texts go into one arg() call, so a per cent sign in the key's name cannot be taken
        // for the second marker.
        rows += QStringLiteral("<tr><td>%1</td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(KeyWords(row.names), KeyWords(row.caption));
    }
    return rows + QStringLiteral("</table>");
}

}  // namespace

QString HowToPlayText() {
    // Each arg() fills the lowest marker still left, so the calls must follow the order %1 to %8;
    // the one for %7 fills both of its places. The start delay is kept in milliseconds and told in
    // seconds. The key table is added after the last arg(), so its words are never searched for
    // markers.
    return HowToPlay::tr(kRules)
               .arg(kStartDelayRange.initial / 1000)
               .arg(CellPoints(kOwnPipeWeight))
               .arg(CellPoints(kFixedStraightWeight))
               .arg(CellPoints(kFixedBendWeight))
               .arg(kSkipCost)
               .arg(kAdvanceScoreRange.initial)
               .arg(kLastStage)
               .arg(kFirstStage) +
           KeyRows();
}

HowToPlay::HowToPlay(QWidget* mainWindow) : QDialog(mainWindow) {
    setWindowTitle(tr("遊び方"));
    setModal(false);
    setFont(Gothic(12));

    auto* rules = new QLabel(HowToPlayText(), this);
    rules->setTextFormat(Qt::RichText);
    rules->setWordWrap(true);
    // A wrapped label takes its height from its width, so the width is settled here and the text
    // decides the rest.
    rules->setFixedWidth(400);

    auto* shownHeading = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("表示")), this);
    auto* scoresHeading = new QLabel(QStringLiteral("<b>%1</b>").arg(tr("記録")), this);
    Scores = new QLabel(this);
    Scores->setTextFormat(Qt::RichText);
    Scores->setWordWrap(true);
    Scores->setFixedWidth(250);
    Scores->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CloseButton = new QPushButton(tr("閉じる"), this);
    CloseButton->setDefault(true);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);

    auto* side = new QVBoxLayout;
    // The order here is the order on the screen. A row whose group is not listed gets no box.
    const std::pair<ChoiceGroup, QLabel*> groups[] = {
        {ChoiceGroup::Guide, shownHeading},
        {ChoiceGroup::Play, new QLabel(QStringLiteral("<b>%1</b>").arg(tr("遊び")), this)},
    };
    // Made before the loop, which places it between the heading of the guides and the single
    // boxes.
    EveryGuide = new QCheckBox(tr("すべての案内を表示"), this);
    EveryGuide->setObjectName(QStringLiteral("EveryGuide"));
    QFont bold = EveryGuide->font();
    bold.setBold(true);
    EveryGuide->setFont(bold);
    for (const auto& [group, heading] : groups) {
        if (group != ChoiceGroup::Guide) side->addSpacing(10);
        side->addWidget(heading);
        if (group == ChoiceGroup::Guide) side->addWidget(EveryGuide);
        for (const ComfortChoiceRow& row : kComfortChoiceRows) {
            if (!row.caption || row.group != group) continue;
            auto* box = new QCheckBox(ChoiceCaption(row.caption), this);
            box->setObjectName(QLatin1String(row.name));
            // Keeps the field beside its box, so that ShowChoices and ChoiceBox need not go
            // through the table again.
            choiceBoxes_.emplace_back(row.field, box);
            // The single guides stand under the one that turns on them all.
            auto* line = new QHBoxLayout;
            if (group == ChoiceGroup::Guide) line->addSpacing(18);
            line->addWidget(box);
            side->addLayout(line);
        }
    }
    side->addSpacing(10);
    AddLanguageChoice(*side);
    side->addSpacing(10);
    side->addWidget(scoresHeading);
    side->addWidget(Scores);
    // Takes up the spare height when the rules are the taller column, which keeps the close button
    // at the bottom.
    side->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(CloseButton);
    side->addLayout(closeRow);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(rules, 0, Qt::AlignTop);
    layout->addSpacing(12);
    layout->addLayout(side);
    // Ties the window to the size its contents ask for: the player cannot resize it, but a longer
    // list of scores makes it grow.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EnterPressesButtons(*this);
    // Gives the label its text for an empty list until real scores are handed over.
    ShowScores({}, {});
}

// Its heading names it in both languages, so that a player who reads only
// one of them finds it whichever the game speaks; each language is named
// in the language the game speaks.
void HowToPlay::AddLanguageChoice(QVBoxLayout& side) {
    side.addWidget(new QLabel(QStringLiteral("<b>%1</b>").arg(tr("言語 / Language")), this));
    LanguageBox = new QComboBox(this);
    LanguageBox->setObjectName(QStringLiteral("Language"));
    // In the order of LanguageChoice.
    LanguageBox->addItems({tr("デスクトップに合わせる"), tr("日本語"), tr("English")});
    side.addWidget(LanguageBox);
    // main() reads the stored choice once, before the first texts are made.
    side.addWidget(new QLabel(tr("次の起動から変わります。"), this));
}

QCheckBox* HowToPlay::ChoiceBox(ComfortChoice field) const {
    // A field is a pointer to a member of ComfortChoices: compared here to find the box, and used
    // in ShowChoices to read the value.
    for (const auto& [each, box] : choiceBoxes_)
        if (each == field) return box;
    return nullptr;
}

void HowToPlay::ShowChoices(const ComfortChoices& choices) {
    bool every = true;
    // Guides without a caption count as well, so one that is off leaves EveryGuide unchecked even
    // though it has no box of its own.
    for (const ComfortChoiceRow& row : kComfortChoiceRows)
        if (row.group == ChoiceGroup::Guide) every = every && choices.*row.field;
    // Setting a box from code emits toggled() when its state changes, but not clicked(), so only a
    // handler of clicked() can tell the player's own action from this refresh.
    EveryGuide->setChecked(every);
    for (const auto& [field, box] : choiceBoxes_) box->setChecked(choices.*field);
    // The enum's value serves as the item's index, so the items in AddLanguageChoice and the enum
    // must change together.
    LanguageBox->setCurrentIndex(static_cast<int>(choices.Language));
}

void HowToPlay::ShowScores(const std::vector<ScoreRecord>& best, const ScoreRecord& list) {
    const Difficulty& played = list.Played;
    // An empty Board means the list belongs to a difficulty, which is told by its three settings;
    // otherwise Board holds the day in ISO form.
    QString text = list.Board.empty()
                       ? tr("いまの設定（水が出るまで %1 秒、水の速度 %2 ミリ秒、昇進 %3 点）")
                             .arg(played.StartDelay / 1000)
                             .arg(played.WaterInterval)
                             .arg(played.AdvanceScore)
                       : tr("今日の盤面（%1）")
                             .arg(QDate::fromString(QString::fromStdString(list.Board), Qt::ISODate)
                                      .toString(QStringLiteral("yyyy/MM/dd")));
    // Without games there is one sentence and no table.
    if (best.empty()) {
        Scores->setText(tr("%1の記録はまだありません。").arg(text));
        return;
    }
    text = tr("%1の最高点：").arg(text) + QStringLiteral("<table cellspacing='0' cellpadding='1'>");
    int rank = 0;
    for (const ScoreRecord& r : best) {
        // A time stored with a UTC mark is turned into the player's local time; one without a mark
        // is read as local already.
        const QDateTime when =
            QDateTime::fromString(QString::fromStdString(r.Date), Qt::ISODate).toLocalTime();
        // Ranks are plain positions in `best`, so equal scores get successive numbers and the
        // caller must pass the list already sorted.
        text += tr("<tr><td align='right'>%1.</td><td align='right'>&nbsp;%2 点</td>"
                   "<td>&nbsp;&nbsp;段階 %3</td><td>&nbsp;&nbsp;%4</td></tr>")
                    .arg(++rank)
                    .arg(r.Score)
                    .arg(r.Stage)
                    .arg(when.toString(QStringLiteral("yyyy/MM/dd HH:mm")));
    }
    Scores->setText(text + QStringLiteral("</table>"));
}

// A window that grows or shrinks once shown (its text wrapped anew) keeps its
// centre where it was placed.
void HowToPlay::resizeEvent(QResizeEvent* event) {
    // The sizes set before the window is first shown must not move it, as it has no place to keep
    // yet.
    if (isVisible() && event->oldSize().isValid()) {
        const QSize grown = event->size() - event->oldSize();
        // Growing by 40 in height moves the window up by 20; shrinking by 40 moves it down by 20.
        move(pos() - QPoint(grown.width() / 2, grown.height() / 2));
    }
    QDialog::resizeEvent(event);
}

}  // namespace dromly
