#pragma once

#include <QObject>
#include <QStringList>

namespace vorta::modulo {

// The language dispatcher of the suite's translated screens: languages numbered from 1 (Portuguese, Spanish,
// English). The active language is taken as given, also outside 1 to NumOfLanguages; Language() is then "".
class TsiLangDispatcher : public QObject {
    Q_OBJECT
    Q_PROPERTY(int NumOfLanguages READ NumOfLanguages CONSTANT)
    Q_PROPERTY(QStringList LangNames READ LangNames CONSTANT)
    Q_PROPERTY(int ActiveLanguage READ ActiveLanguage WRITE SetActiveLanguage NOTIFY LanguageChanged)
    Q_PROPERTY(QString Language READ Language NOTIFY LanguageChanged)

public:
    explicit TsiLangDispatcher(QObject* parent = nullptr);

    int NumOfLanguages() const { return static_cast<int>(langNames_.size()); }
    const QStringList& LangNames() const { return langNames_; }
    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);
    QString Language() const;

signals:
    void LanguageChanged(int language);

private:
    QStringList langNames_;
    int activeLanguage_ = 1;
};

} // namespace vorta::modulo
