#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

// The text table (text ids 0-410) and the 16 interface languages with their translators and fonts. Lives on the GUI
// thread for the whole run; text() is also called, read-only, from the device layer's threads.
class TString : public QObject
{
    Q_OBJECT

public:
    enum { TextCount = 411, LanguageCount = 16 };

    TString();

    // The text of the id in the installed language; null for id 170 and ids outside 0-410.
    QString text(int id) const;
    // Removes the translator of oldName, installs the one of newName and sets the application font of newName.
    void setLanguage(const QString& newName, const QString& oldName);
    // Position 0-15 of the exact name in the language table, or -1.
    int indexOfLanguage(const QString& name) const;
    QString languageName(int pos) const;
    QStringList languageList() const;

    // The English source text of the id (the translation key), or null.
    static const char* sourceText(int id);
    // The text of the id through the program's text table (g_obj slot 0); its English source text (UTF-8, as the
    // translators read it) while there is no table.
    static QString uiText(int id);

private:
    QTranslator m_translators[LanguageCount];
};
