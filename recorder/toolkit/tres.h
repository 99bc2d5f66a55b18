#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

#include "toolkit/tstyle.h"

#include <memory>

class QPainter;
class TSkinImage;

// The image resources: the pictures cut out of the skin image, the theme colours sampled from its swatches, the
// fixed sizes and layout metrics, and the widget style. One object, in g_obj slot 9, for the whole run. GUI thread.
class TRes : public QObject
{
    Q_OBJECT
public:
    enum { FirstImage = 19, LastImage = 184, Images = 166, Colors = 39, Metrics = 232 };

    TRes();
    ~TRes() override;

    // Loads the skin image and creates the style; 0 when path is empty (nothing loaded), else 1.
    int load(const QString& path);
    TStyle* style() const { return m_style; }
    void setScreenSize(const QSize& size) { m_screenSize = size; }
    QSize screenSize() const { return m_screenSize; }
    // The picture of image id 19..184; any other id gives a blank 1 x 1 pixmap. Never null; owned here. A picture
    // is decoded when it is first asked for, as a view of the one skin image.
    QPixmap* pixmap(int id);
    // The same picture object for what is drawn only later (a window's background, a button's faces): sized at
    // once, its pixels decoded by ready() before it is first drawn, or by a pixmap() of the same id.
    QPixmap* laterPixmap(int id);
    // Decodes a picture of laterPixmap() still waiting, or those an icon was made of; anything else is left as it
    // is. TDefWnd does it for its background before each paint, TButton for its icon.
    static void ready(const QPixmap* pixmap);
    static void ready(const QIcon* icon);
    // Theme colour 0..38; any other id gives opaque black.
    QColor color(int id) const;
    // Theme colour of the program's image resources (g_obj slot 9); `missing` while there are none.
    static QColor themeColor(int id, const QColor& missing = Qt::white);
    // Fixed size of a window id or image id (one frame); an id without an entry is a fatal programming error.
    static QSize size(int id);
    static bool hasSize(int id);
    // Layout constant; 0 above 231.
    static int metric(int id);
    // A new icon (the caller owns it) of a 1- or 4-frame skin pixmap; `on` picks the On state. The frames are views
    // of the pixmap's pixels, not copies.
    static QIcon* makeIcon(QPixmap* pixmap, int frames, int on);
    static void addIcon(QIcon* icon, QPixmap* pixmap, int frames, int on);
    // A new icon (the caller owns it) of a check box: skin image `on` checked, `off` unchecked, each in its frames;
    // null when the skin has no image `on`.
    static QIcon* makeCheckIcon(int on = 69, int off = 68);
    // The framed panel of the board-test dialog.
    void drawPanel(QPainter* painter, const QRect& rect, int separator, int titleBand);

    // The built-in atlas: rectangle and frame count of an image id (an empty rectangle outside 19..184).
    static QRect atlasRect(int id);
    static int frames(int id);
    // Bytes of the skin image decoded so far.
    qint64 decodedBytes() const;

private:
    void decodeLater(int id);

    QPointer<TStyle> m_style;           // owned by the application once it is its style
    std::unique_ptr<TSkinImage> m_skin; // after load; null before, or with an empty path
    bool m_loaded = false;
    QPixmap* m_pixmaps[LastImage + 1] = {};
    QColor m_colors[Colors];
    QSize m_screenSize{-1, -1};
    QPixmap m_blank;
    QHash<const QPixmap*, int> m_later;             // pictures of laterPixmap() not decoded yet
    QHash<const QIcon*, QVector<int>> m_laterIcons; // icons made of them
};
