#pragma once

#include "win/types.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>

class QPainter;

// Draws the date and the time as text onto a pane. Window thread.
class CTimeDisplay
{
public:
    // fonts of the face given (through the font table), bold, of these pixel heights
    void setFonts(const QString& face, int dateHeight, int timeHeight, int playTimeHeight);
    void DrawDateTime(QPainter& p, const QString& date, const QString& time);
    // where DrawDateTime draws these texts
    QRect dateTimeRect(const QString& date, const QString& time) const;

    bool m_enabled = true;
    QFont m_dateFont, m_timeFont, m_playTimeFont;
    COLORREF m_background = 0, m_dateColour = 0, m_timeColour = 0, m_timeBackground = 0;
    QPoint m_datePos, m_timePos, m_playTimePos;
};
