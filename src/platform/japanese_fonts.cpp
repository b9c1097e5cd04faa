#include "japanese_fonts.h"

#include <array>

#include <QStringList>

namespace dromly {
namespace {

struct Substitution {
    QString name;
    QStringList installed;  // in order of preference
};

const std::array<Substitution, 4>& Substitutions() {
    static const QString notoSans = QStringLiteral("Noto Sans CJK JP");
    static const QString notoSerif = QStringLiteral("Noto Serif CJK JP");
    static const std::array<Substitution, 4> table{{
        {QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("IPAPGothic"), notoSans}},
        {QStringLiteral("ＭＳ ゴシック"), {QStringLiteral("IPAGothic"), notoSans}},
        {QStringLiteral("ＭＳ 明朝"), {QStringLiteral("IPAMincho"), notoSerif}},
        {QStringLiteral("ＭＳ Ｐ明朝"), {QStringLiteral("IPAPMincho"), notoSerif}},
    }};
    return table;
}

}  // namespace

void InstallJapaneseFontSubstitutes() {
    for (const Substitution& substitution : Substitutions())
        QFont::insertSubstitutions(substitution.name, substitution.installed);
}

QFont JapaneseFont(const QString& name, int pixels, bool bold) {
    QStringList families;
    for (const Substitution& substitution : Substitutions())
        if (substitution.name == name) families = substitution.installed;
    families << name;
    QFont font(name);
    font.setFamilies(families);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace dromly
