#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <type_traits>

// What a control's drawing is made from, as bytes: two keys are equal when the drawings would be.
class TPaintKey
{
public:
    template <class T>
    TPaintKey& add(const T& value)
    {
        static_assert(std::is_trivially_copyable<T>::value, "plain values only");
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    TPaintKey& add(const QColor& c) { return add(c.rgba()); }
    TPaintKey& add(const QRect& r) { return add(r.x()).add(r.y()).add(r.width()).add(r.height()); }
    TPaintKey& add(const QString& s)
    {
        add(s.size());
        m_bytes.append(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
        return *this;
    }
    TPaintKey& addBytes(const void* data, int size)
    {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The last drawing of a control, kept with its key: a paint whose key and size are those of the last one copies
// the kept drawing instead of drawing again. An opaque cache is for a draw that fills the whole widget; any other
// keeps what it draws over transparency and puts it over what lies under the widget. GUI thread.
class TPaintCache
{
public:
    explicit TPaintCache(bool opaque = true) : m_opaque(opaque) {}

    template <class Draw>
    void paint(QWidget* w, const TPaintKey& key, Draw&& draw)
    {
        const qreal ratio = w->devicePixelRatioF();
        const QSize size = (QSizeF(w->size()) * ratio).toSize();
        if (m_image.isNull() || key.bytes() != m_key || w->font() != m_font || size != m_image.size() ||
            ratio != m_image.devicePixelRatio()) {
            m_key = key.bytes();
            m_font = w->font();
            if (m_image.size() != size)
                m_image = QImage(size, m_opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            if (!m_opaque) m_image.fill(Qt::transparent);
            m_image.setDevicePixelRatio(ratio);
            QPainter p(&m_image);
            p.setFont(w->font());
            p.setPen(w->palette().color(w->foregroundRole()));
            draw(p);
        }
        QPainter(w).drawImage(0, 0, m_image);
    }

private:
    bool m_opaque;
    QByteArray m_key;
    QFont m_font;
    QImage m_image;
};
