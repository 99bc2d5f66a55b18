#pragma once

#include <QString>

// The parameter text of a named event: tokens split at delimiter characters ("=;" by default), read forward only.
// A lookup reads tokens from where the last one stopped until one equals the key (with case) and takes the next
// token as the value, so keys must come in the order they are asked for; a key not found gives an empty value.
class NamedParams
{
public:
    explicit NamedParams(const char16_t* text, const char16_t* delimiters = u"=;");

    QString value(const QString& key);
    // the value as a decimal number: leading blanks, a sign, digits up to the first other character; 0 for none
    int number(const QString& key);
    // the next token whatever it is (empty at the end)
    QString next();

    static int toNumber(const QString& text);

private:
    QString m_text;
    QString m_delimiters;
    int m_pos = 0;
};
