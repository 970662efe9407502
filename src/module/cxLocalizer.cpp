/*
 * Holds a list of languages read from an INI file, each a name plus a map from source text to
 * replacement text, and answers the application's translation requests from the language at the
 * current index while active. LoadFromFile replaces the whole list, SetLanguageIndex picks an
 * entry, and SetActive installs or removes the object as an application translator. The destructor
 * deactivates it, so the application is not left with a translator that no longer exists.
 */
#include "module/cxLocalizer.h"

#include "platform/core/Settings.h"

#include <QCoreApplication>

namespace vorta::modulo {

TcxLocalizer::TcxLocalizer(QObject* parent) : QTranslator(parent) {
    setObjectName(QStringLiteral("cxLocalizer"));
}

TcxLocalizer::~TcxLocalizer() {
    SetActive(false);
}

void TcxLocalizer::LoadFromFile(const std::filesystem::path& file) {
    const core::IniFile ini = core::IniFile::Load(file);
    std::vector<Language> languages;
    for (const auto& section : ini.Sections()) {
        // Sections with an empty name get no language index, so indices count only the named
        // sections.
        if (section.name.empty())
            continue;
        Language language{QString::fromStdString(section.name), {}};
        for (const auto& [text, translation] : section.entries)
            language.texts.insert(QString::fromStdString(text), QString::fromStdString(translation));
        languages.push_back(std::move(language));
    }
    // The list is replaced only after the whole file has been read, so a load that throws leaves
    // the previous languages in place.
    languages_ = std::move(languages);
}

QString TcxLocalizer::LanguageName(int index) const {
    return index >= 0 && index < LanguageCount() ? languages_[index].name : QString();
}

void TcxLocalizer::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    // Without an application only the flag changes, and a later SetActive(true) returns early, so
    // the translator is not installed then either.
    if (QCoreApplication::instance() == nullptr)
        return;
    if (active)
        QCoreApplication::installTranslator(this);
    else
        QCoreApplication::removeTranslator(this);
}

QString TcxLocalizer::translate(const char*, const char* sourceText, const char*, int) const {
    if (!active_ || languageIndex_ < 0 || languageIndex_ >= LanguageCount() || sourceText == nullptr)
        return {};
    return languages_[languageIndex_].texts.value(QString::fromUtf8(sourceText));
}

bool TcxLocalizer::isEmpty() const {
    return languages_.empty();
}

} // namespace vorta::modulo
