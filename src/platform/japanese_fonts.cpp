#include "japanese_fonts.h"

#include <QFont>
#include <QStringList>

namespace dromly {

void InstallJapaneseFontSubstitutes() {
    const QString notoSans = QStringLiteral("Noto Sans CJK JP");
    const QString notoSerif = QStringLiteral("Noto Serif CJK JP");
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), notoSans});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ ゴシック"),
                               {QStringLiteral("IPAGothic"), notoSans});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ 明朝"),
                               {QStringLiteral("IPAMincho"), notoSerif});
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐ明朝"),
                               {QStringLiteral("IPAPMincho"), notoSerif});
}

}  // namespace dromly
