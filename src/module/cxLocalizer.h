#pragma once

// The localiser of the controls' own texts (button captions, dialog texts of the widget library).
//
// Its file is an INI text with one section per language, in the order of the languages (the first section is
// language 0). Each entry maps a text as the widget library writes it to the text shown instead:
//
//   [Português]
//   Cancel=Cancelar
//   &Yes=&Sim
//
// Once active, the localiser is installed as a translator of the application, so every control that asks for
// a built-in text gets the selected language's entry; texts without an entry stay as they are.

#include <QHash>
#include <QString>
#include <QTranslator>
#include <filesystem>
#include <vector>

namespace vorta::modulo {

class TcxLocalizer : public QTranslator {
    Q_OBJECT

public:
    explicit TcxLocalizer(QObject* parent = nullptr);
    ~TcxLocalizer() override;

    // Reads the languages of the file; throws core::SettingsError when it cannot be read.
    void LoadFromFile(const std::filesystem::path& file);
    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    QString LanguageName(int index) const;

    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index) { languageIndex_ = index; }

    bool Active() const { return active_; }
    void SetActive(bool active);

    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override;

private:
    struct Language {
        QString name;
        QHash<QString, QString> texts;
    };
    std::vector<Language> languages_;
    int languageIndex_ = 0;
    bool active_ = false;
};

} // namespace vorta::modulo
