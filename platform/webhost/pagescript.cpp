/*
 * Turns script text into a list of statements in one forward pass, without checking any name
 * against the control. parsePageScript makes a Parser for each call; its run loop skips separators
 * and comments, reads a statement through name and value, then insists on a separator or the end.
 * The reading methods share one position and line count. They return false with a bare message in
 * m_error, to which run adds the line number.
 */
#include "webhost/pagescript.h"

namespace
{

class Parser
{
public:
    explicit Parser(const QString& text) : m_text(text) {}

    bool run(std::vector<PageStatement>* out, QString* error)
    {
        for (;;) {
            skipSpaceAndSeparators();
            // Reaching the end here is the success path, so an empty or comment-only script gives
            // true and no statements.
            if (atEnd()) return true;
            PageStatement s;
            if (!statement(&s)) {
                if (error) *error = QStringLiteral("line %1: %2").arg(m_line).arg(m_error);
                return false;
            }
            out->push_back(s);
            skipBlanks();
            // A comment also needs a separator before it: "A(); # x" parses, "A() # x" fails here.
            if (!atEnd() && peek() != QLatin1Char(';') && peek() != QLatin1Char('\n')) {
                if (error) *error = QStringLiteral("line %1: unexpected text after the statement").arg(m_line);
                return false;
            }
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    // At the end this gives a null character, which matches none of the characters tested for, so
    // callers may compare without a bounds check.
    QChar peek() const { return atEnd() ? QChar() : m_text[m_pos]; }
    void skipBlanks()
    {
        while (!atEnd() && (peek() == QLatin1Char(' ') || peek() == QLatin1Char('\t') || peek() == QLatin1Char('\r')))
            ++m_pos;
    }
    void skipSpaceAndSeparators()
    {
        for (;;) {
            skipBlanks();
            if (atEnd()) return;
            if (peek() == QLatin1Char('\n')) {
                ++m_line;
                ++m_pos;
            } else if (peek() == QLatin1Char(';')) {
                ++m_pos;
            } else if (peek() == QLatin1Char('#') || m_text.midRef(m_pos, 2) == QLatin1String("//")) {
                while (!atEnd() && peek() != QLatin1Char('\n')) ++m_pos;
            } else {
                return;
            }
        }
    }
    bool fail(const QString& what)
    {
        m_error = what;
        return false;
    }
    bool name(QString* out)
    {
        const int start = m_pos;
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == QLatin1Char('_'))) ++m_pos;
        // The empty check comes first, as start may be past the last character.
        if (m_pos == start || m_text[start].isDigit()) return fail(QStringLiteral("a member name is expected"));
        *out = m_text.mid(start, m_pos - start);
        return true;
    }
    bool value(QVariant* out)
    {
        skipBlanks();
        if (peek() == QLatin1Char('"')) {
            ++m_pos;
            QString s;
            while (!atEnd() && peek() != QLatin1Char('"')) {
                if (peek() == QLatin1Char('\n')) return fail(QStringLiteral("a text does not end"));
                if (peek() == QLatin1Char('\\')) {
                    // The character after a backslash is taken as it is, so \n in a text gives the
                    // letter n.
                    ++m_pos;
                    if (atEnd()) break;
                }
                s += m_text[m_pos++];
            }
            if (atEnd()) return fail(QStringLiteral("a text does not end"));
            ++m_pos;
            *out = s;
            return true;
        }
        const int start = m_pos;
        if (peek() == QLatin1Char('-') || peek() == QLatin1Char('+')) ++m_pos;
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == QLatin1Char('_'))) ++m_pos;
        const QString word = m_text.mid(start, m_pos - start);
        if (word == QLatin1String("true") || word == QLatin1String("false")) {
            *out = word == QLatin1String("true");
            return true;
        }
        bool ok = false;
        // Letters were gathered into the word too, so "12ab" is refused whole. A lone sign, an
        // empty word or a number beyond int also fails.
        const int number = word.toInt(&ok, 10);
        if (!ok) return fail(QStringLiteral("a text, a number or true/false is expected"));
        *out = number;
        return true;
    }
    bool statement(PageStatement* s)
    {
        s->line = m_line;
        if (!name(&s->name)) return false;
        skipBlanks();
        if (peek() == QLatin1Char('=')) {
            ++m_pos;
            QVariant v;
            if (!value(&v)) return false;
            s->put = true;
            s->args.push_back(v);
            return true;
        }
        if (peek() != QLatin1Char('(')) return fail(QStringLiteral("'=' or '(' is expected"));
        ++m_pos;
        skipBlanks();
        // Tested apart because value refuses an empty argument; for the same reason "A(1,)" fails.
        if (peek() == QLatin1Char(')')) {
            ++m_pos;
            return true;
        }
        for (;;) {
            QVariant v;
            if (!value(&v)) return false;
            s->args.push_back(v);
            skipBlanks();
            if (peek() == QLatin1Char(')')) {
                ++m_pos;
                return true;
            }
            if (peek() != QLatin1Char(',')) return fail(QStringLiteral("',' or ')' is expected"));
            ++m_pos;
        }
    }

    // A reference, so the text must outlive the parser.
    const QString& m_text;
    int m_pos = 0;
    int m_line = 1;
    QString m_error;
};

} // namespace

bool parsePageScript(const QString& text, std::vector<PageStatement>* out, QString* error)
{
    out->clear();
    Parser p(text);
    if (p.run(out, error)) return true;
    // Drops the statements read before the error, so a caller never gets part of a script.
    out->clear();
    return false;
}
