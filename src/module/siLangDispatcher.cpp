/*
 * Keeps a 1-based active language number over a fixed list of three names. LanguageChanged is
 * emitted only when a set actually changes the number.
 */
#include "module/siLangDispatcher.h"

namespace vorta::modulo {

TsiLangDispatcher::TsiLangDispatcher(QObject* parent)
    : QObject(parent), langNames_{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                  QStringLiteral("English")} {
    setObjectName(QStringLiteral("siLangDispatcher_Main"));
}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    if (language == activeLanguage_)
        return;
    activeLanguage_ = language;
    emit LanguageChanged(language);
}

QString TsiLangDispatcher::Language() const {
    // Language 1 maps to langNames_[0]. Zero, negative numbers and numbers above the count give an
    // empty string.
    return activeLanguage_ >= 1 && activeLanguage_ <= NumOfLanguages() ? langNames_[activeLanguage_ - 1]
                                                                       : QString();
}

} // namespace vorta::modulo
