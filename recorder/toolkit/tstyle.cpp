/*
 * Paints the program's widgets as flat outlined boxes and leaves whatever it does not handle to
 * the base style. Colours come by two routes: polish copies theme colours into the palette that
 * later arrives inside each style option, while outlines mostly ask theme directly. The complex
 * controls take their geometry from subControlRect and pass arrows, spin symbols and the combo
 * box's focus frame to drawPrimitive, so a change to a primitive also shows inside them.
 */
#include "toolkit/tstyle.h"

#include "app/gobj.h"
#include "paint/fills.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"

#include <QAbstractSpinBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace
{

// qDrawPlainRect's outline and fill, filled: its pen strokes cost tens of times more
void outline(QPainter* p, const QRect& r, const QColor& c, int width, const QBrush* fill = nullptr)
{
    fills::frame(*p, r, c, width, fill);
}

} // namespace

// QProxyStyle takes ownership of the created style, so nothing here deletes it.
TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

QColor TStyle::theme(int id)
{
    return TRes::themeColor(id, QColor(0, 0, 0, 255));
}

void TStyle::polish(QPalette& pal)
{
    // One row per palette role, holding theme colour ids, not colours, for the three widget
    // states. Base, for example, is colour 33 while active or inactive and 36 when disabled.
    struct Role {
        QPalette::ColorRole role;
        int active, inactive, disabled;
    };
    const Role roles[] = {
        {QPalette::Base, 33, 33, 36},       {QPalette::Window, 33, 33, 36},     {QPalette::Text, 34, 34, 34},
        {QPalette::WindowText, 34, 34, 34}, {QPalette::Highlight, 35, 35, 35},  {QPalette::HighlightedText, 33, 33, 36},
        {QPalette::Button, 33, 33, 36},     {QPalette::ButtonText, 34, 34, 34}, {QPalette::Light, 35, 35, 36},
        {QPalette::Midlight, 35, 35, 35},   {QPalette::Mid, 35, 35, 35},        {QPalette::Dark, 35, 35, 35},
        {QPalette::Shadow, 33, 33, 33},
    };
    for (const Role& r : roles) {
        pal.setBrush(QPalette::Active, r.role, QBrush(theme(r.active)));
        pal.setBrush(QPalette::Inactive, r.role, QBrush(theme(r.inactive)));
        pal.setBrush(QPalette::Disabled, r.role, QBrush(theme(r.disabled)));
    }
    // This must follow the loop, because it reads the disabled Base that the loop has just set. A
    // factor of 110 divides the brightness by 1.1, so a value of 220 becomes 200.
    pal.setBrush(QPalette::Disabled, QPalette::AlternateBase,
                 QBrush(pal.color(QPalette::Disabled, QPalette::Base).darker(110)));
}

void TStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const
{
    switch (element) {
    case PE_Frame:
    case PE_FrameLineEdit: {
        // The focus colour needs both keyboard focus and focusMode 0; in another mode a focused
        // field looks like an unfocused one.
        const bool focus = (option->state & State_HasFocus) && g_obj.focusMode == 0;
        outline(painter, option->rect, theme(focus ? 37 : 35), 2);
        return;
    }
    case PE_FrameFocusRect:
        // The frame is drawn outside the given rectangle: 100x20 at (10,10) becomes 106x26 at
        // (7,7). Callers therefore pass the content area and need 3 free pixels around it. Unlike
        // the line edit frame, this one does not look at focusMode.
        outline(painter, option->rect.adjusted(-3, -3, 3, 3), theme(37), 2);
        return;
    case PE_FrameMenu:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option))
            outline(painter, option->rect, option->palette.color(QPalette::WindowText), f->lineWidth);
        return;
    case PE_FrameButtonBevel:
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_PanelButtonTool:
    case PE_IndicatorButtonDropDown:
        // Options of another type, such as a plain QStyleOption, draw nothing at all. The pressed
        // state is not looked at, so a button's panel is the same up or down.
        if (qstyleoption_cast<const QStyleOptionButton*>(option)) {
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
            outline(painter, option->rect, theme(35), 2);
        }
        return;
    case PE_PanelLineEdit:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            const int lw = f->lineWidth;
            // The fill stays inside the line width, and the border is then drawn by the
            // PE_FrameLineEdit case above, 2 pixels wide whatever lw is. With lw 0 the field is
            // frameless and the fill covers the whole rectangle.
            painter->fillRect(option->rect.adjusted(lw, lw, -lw, -lw), option->palette.brush(QPalette::Base));
            if (lw >= 1) drawPrimitive(PE_FrameLineEdit, option, painter, widget);
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void TStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget) const
{
    switch (element) {
    case CE_ScrollBarAddLine:
    case CE_ScrollBarSubLine: {
        const QBrush ground(theme(33));
        outline(painter, option->rect, theme(35), 2, &ground);
        // A copy is needed because the option is const and the arrow gets a smaller rectangle: a
        // 16x16 button leaves 8x8 for it.
        QStyleOption arrow = *option;
        arrow.rect = option->rect.adjusted(4, 4, -4, -4);
        const bool add = element == CE_ScrollBarAddLine;
        PrimitiveElement pe;
        if (option->state & State_Horizontal) {
            const bool rtl = option->direction == Qt::RightToLeft;
            // Right-to-left layouts mirror the arrows: the add button points right when add is
            // true and rtl false, and left when both are true. The subtract button is the reverse
            // in each case.
            pe = (add != rtl) ? PE_IndicatorArrowRight : PE_IndicatorArrowLeft;
        } else {
            pe = add ? PE_IndicatorArrowDown : PE_IndicatorArrowUp;
        }
        drawPrimitive(pe, &arrow, painter, widget);
        return;
    }
    case CE_ScrollBarAddPage:
    case CE_ScrollBarSubPage: {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBackground(option->palette.color(QPalette::Window));
        painter->setBackgroundMode(Qt::OpaqueMode);
        const QBrush ground(theme(33));
        outline(painter, option->rect, theme(35), 2, &ground);
        painter->restore();
        return;
    }
    case CE_ScrollBarSlider: {
        // Fill and outline share colour 35, which makes the thumb a solid block against the
        // track's colour 33.
        const QBrush fill(theme(35));
        outline(painter, option->rect, theme(35), 2, &fill);
        return;
    }
    case CE_ComboBoxLabel:
        // a focused list names its text in the highlighted-text colour, which is the ground colour here: the field
        // is not highlighted, so the label keeps the text colour
        if (const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            QStyleOptionComboBox copy = *cb;
            copy.palette.setColor(QPalette::HighlightedText, cb->palette.color(QPalette::Text));
            QProxyStyle::drawControl(element, &copy, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    default:
        QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void TStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                const QWidget* widget) const
{
    switch (control) {
    case CC_SpinBox: {
        const auto* sb = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
        // A failed cast leaves the switch and lets the base style draw, whereas the combo box and
        // slider cases return and draw nothing.
        if (!sb) break;
        // With focus the frame surrounds the whole widget, buttons included; otherwise it follows
        // the frame part's own rectangle.
        if (sb->frame && (sb->subControls & SC_SpinBoxFrame)) {
            if (sb->state & State_HasFocus)
                outline(painter, sb->rect, theme(37), 2);
            else
                outline(painter, subControlRect(CC_SpinBox, sb, SC_SpinBoxFrame, widget), theme(35), 2);
        }
        const bool plusMinus = sb->buttonSymbols == QAbstractSpinBox::PlusMinus;
        const struct {
            SubControl part;
            PrimitiveElement symbol;
        } buttons[] = {{SC_SpinBoxUp, plusMinus ? PE_IndicatorSpinPlus : PE_IndicatorSpinUp},
                       {SC_SpinBoxDown, plusMinus ? PE_IndicatorSpinMinus : PE_IndicatorSpinDown}};
        for (const auto& b : buttons) {
            if (!(sb->subControls & b.part)) continue;
            // Each button is drawn from its own copy, narrowed to one part and that part's
            // rectangle. Clearing State_Sunken keeps the symbol in its unpressed look while the
            // button is held down.
            QStyleOptionSpinBox copy = *sb;
            copy.subControls = b.part;
            copy.state &= ~State_Sunken;
            copy.rect = subControlRect(CC_SpinBox, sb, b.part, widget);
            drawPrimitive(b.symbol, &copy, painter, widget);
        }
        return;
    }
    case CC_ComboBox: {
        const auto* cb = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!cb) return;
        if (cb->subControls & SC_ComboBoxFrame) {
            outline(painter, cb->rect, theme(35), 2);
            // The inset of 2 matches the outline's width, so the fill does not paint over the
            // frame.
            painter->fillRect(cb->rect.adjusted(2, 2, -2, -2), cb->palette.brush(QPalette::Base));
        }
        if (cb->subControls & SC_ComboBoxArrow) {
            const QRect a = subControlRect(CC_ComboBox, cb, SC_ComboBoxArrow, widget);
            // QRect corners are inclusive, so left to left + 1 is 2 pixels wide; a 1-pixel outline
            // fills both columns and gives a solid divider.
            outline(painter, QRect(QPoint(a.left(), a.top()), QPoint(a.left() + 1, a.bottom())), theme(35), 1);
            QStyleOption arrow;
            arrow.palette = cb->palette;
            // Only the enabled bit is passed on, which keeps focus and pressed states from
            // changing the arrow.
            arrow.state = cb->state & State_Enabled;
            arrow.rect = QRect(QPoint(a.left() + 3, a.top() + 3), QPoint(a.right() - 1, a.bottom() - 3));
            drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
        }
        // Only a list that cannot be typed into gets this focus frame. PE_FrameFocusRect widens
        // the rectangle by 3 pixels on each side.
        if ((cb->subControls & SC_ComboBoxEditField) && (cb->state & State_HasFocus) && !cb->editable) {
            QStyleOptionFocusRect focus;
            // The base-class assignment carries over the common fields, such as state, direction
            // and palette; the rectangle is replaced right after.
            focus.QStyleOption::operator=(*cb);
            focus.rect = subElementRect(SE_ComboBoxFocusRect, cb, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    case CC_Slider: {
        const auto* sl = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!sl) return;
        const int thickness = pixelMetric(PM_SliderControlThickness, sl, widget);
        const int len = pixelMetric(PM_SliderLength, sl, widget);
        const QRect groove = subControlRect(CC_Slider, sl, SC_SliderGroove, widget);
        const QRect handle = subControlRect(CC_Slider, sl, SC_SliderHandle, widget);
        if ((sl->subControls & SC_SliderGroove) && groove.isValid()) {
            // Offset of the groove's centre line across the slider. For a thickness of 16 and a
            // handle length of 8 it is 8; ticks above make it 9, ticks below 7, and ticks on both
            // sides cancel out. The bar starts 2 pixels before that line and is 4 thick, so its
            // 2-pixel outline leaves no gap inside.
            int mid = thickness / 2;
            if (sl->tickPosition & QSlider::TicksAbove) mid += len / 8;
            if (sl->tickPosition & QSlider::TicksBelow) mid -= len / 8;
            if (sl->orientation == Qt::Horizontal)
                outline(painter, QRect(groove.left(), groove.top() - 2 + mid, groove.width(), 4), theme(35), 2);
            else
                outline(painter, QRect(groove.left() - 2 + mid, groove.top(), 4, groove.height()), theme(35), 2);
        }
        if (sl->subControls & SC_SliderHandle) {
            const bool focus = sl->state & State_HasFocus;
            // The focus frame belongs to the handle part, so a repaint of the groove alone does
            // not draw it.
            if (focus) outline(painter, sl->rect, theme(37), 2);
            const auto* slider = qobject_cast<const TSlider*>(widget);
            // The handle takes the focus colour only while a TSlider is both focused and locked.
            // For a plain QSlider the cast gives null and the handle keeps colour 35.
            const bool locked = focus && slider && slider->isLocked();
            const QBrush ground(theme(33));
            outline(painter, handle, theme(locked ? 37 : 35), 2, &ground);
        }
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
