#pragma once

#include <QStringList>
#include <QWidget>

// The point-of-sale text of an event: a few lines in alternating bands under a frame; the owner fills the lines,
// sets the band count and repaints. No keys, no signals. GUI thread.
class TPosView : public QWidget
{
    Q_OBJECT
public:
    TPosView(QWidget* parent, int id, const QSize& size);

    // last is the index of the last band drawn.
    void setMaxLine(int last) { m_lineCount = last + 1; }
    void clear() { m_lines.clear(); }
    void addLine(const QString& text);
    void removeLine(const QString& text);
    void refresh();

    QStringList m_lines;
    int m_lineCount = 0;
    int m_lineHeight = 1;

protected:
    void paintEvent(QPaintEvent* e) override;
};
