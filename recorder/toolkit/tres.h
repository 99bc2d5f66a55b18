#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include "toolkit/tstyle.h"

// The image resources: the skin image, the pictures cut out of it and the widget style. One object, in g_obj slot 9,
// for the whole run. GUI thread.
class TRes : public QObject
{
    Q_OBJECT
public:
    TRes();
    ~TRes() override;

    // Loads the skin image and creates the style; 0 when path is empty, else 1.
    int load(const QString& path);
    TStyle* style() const { return m_style; }
    void setScreenSize(const QSize& size) { m_screen = size; }
    QSize screenSize() const { return m_screen; }
    // The picture of image id 19..184; empty for any other id.
    QPixmap pixmap(int id) const;

private:
    QImage m_skin;
    QPointer<TStyle> m_style; // owned by the application once it is its style
    QSize m_screen{-1, -1};
};
