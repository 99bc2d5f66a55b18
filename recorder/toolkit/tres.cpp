#include "toolkit/tres.h"

#include "toolkit/tstyle.h"

#include <QApplication>
#include <QDebug>

TRes::TRes() = default;

TRes::~TRes()
{
    if (m_style && QApplication::style() != m_style) delete m_style;
}

int TRes::load(const QString& path)
{
    if (path.isEmpty()) return 0;
    m_skin.load(path);
    qDebug("i_w:%d i_h:%d format:%d\n", m_skin.width(), m_skin.height(), int(m_skin.format()));
    if (!m_style) m_style = new TStyle;
    return 1;
}

QPixmap TRes::pixmap(int) const
{
    // the atlas of the skin is not part of the program yet: every picture is empty
    return QPixmap();
}
