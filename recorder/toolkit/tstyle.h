#pragma once

#include <QProxyStyle>

// The widget style of the whole program: Qt's "Windows" style with flat 2-pixel outlines in the theme colours of
// the image resources (g_obj slot 9) and a focus colour that follows the focus-mode flag. GUI thread.
class TStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TStyle();

    void polish(QPalette& palette) override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;

    // Theme colour id of the image resources; opaque black while there are none.
    static QColor theme(int id);

    using QProxyStyle::polish;
};
