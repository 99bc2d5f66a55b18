/*
 * Checks the style made by TRes by rendering widgets with grab and comparing single pixels with
 * theme colours, and by polishing a palette. The fixture loads the skin, publishes it through
 * g_obj.res and creates a parent window. A widget test then gives each child the style, calls
 * activate, and only after that sets the focus, because a widget has focus only in the active
 * window. In these tests colour 37 marks focus, 35 a plain frame and 33 the ground.
 */
#include "app/gobj.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tslider.h"
#include "toolkit/tstyle.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// The loaded skin in slot 9 and a window in the program's style, active so that focus works.
class StyleTest : public testing::Test
{
protected:
    void SetUp() override
    {
        res = std::make_unique<TRes>();
        res->load(QStringLiteral(DVR_SKIN_PNG));
        g_obj.res = res.get();
        // The focus mode outlives the fixture's objects, so it is reset here and again in
        // TearDown; otherwise a test that ends in mode 1 would change the next one.
        setFocusMode(0);
        wnd = std::make_unique<QWidget>();
        wnd->resize(300, 200);
    }
    void TearDown() override
    {
        // The window goes first, taking its children with it, while the style they use and
        // g_obj.res still exist.
        wnd.reset();
        setFocusMode(0);
        g_obj.res = nullptr;
    }
    // QWidget::setStyle neither takes ownership nor passes the style on to children, so each
    // widget needs its own call and res must outlive it.
    void styled(QWidget* w) { w->setStyle(res->style()); }
    void activate()
    {
        wnd->show();
        QApplication::setActiveWindow(wnd.get());
    }
    // grab renders the widget anew on each call, so a state change shows at once without waiting
    // for a paint event. The coordinates are the widget's own.
    QColor at(QWidget* w, int x, int y) { return QColor(w->grab().toImage().pixel(x, y)); }

    // Declared before wnd so that it is destroyed after it.
    std::unique_ptr<TRes> res;
    std::unique_ptr<QWidget> wnd;
};

} // namespace

TEST_F(StyleTest, LineEditFrameTakesTheFocusColourOnlyInFocusModeZero)
{
    auto* focused = new QLineEdit(wnd.get());
    auto* other = new QLineEdit(wnd.get());
    styled(focused);
    styled(other);
    focused->setGeometry(10, 10, 120, 24);
    other->setGeometry(10, 50, 120, 24);
    activate();
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());

    struct Case {
        int mode;
        int focusedColour, otherColour;
    };
    // Mode 0 tells the two edits apart, 37 against 35; in mode 1 both show 35 although the first
    // still has the focus.
    const Case cases[] = {{0, 37, 35}, {1, 35, 35}};
    for (const Case& c : cases) {
        setFocusMode(c.mode);
        EXPECT_EQ(at(focused, 0, 12), res->color(c.focusedColour)) << c.mode;
        // Column 1 is checked as well because the frame is more than one pixel thick.
        EXPECT_EQ(at(focused, 1, 12), res->color(c.focusedColour)) << c.mode;
        EXPECT_EQ(at(other, 0, 12), res->color(c.otherColour)) << c.mode;
    }
}

TEST_F(StyleTest, LockedSliderHandleTakesTheFocusColour)
{
    auto* slider = new TSlider(wnd.get(), 3);
    styled(slider);
    slider->setGeometry(10, 10, 200, 30);
    slider->setRange(0, 10);
    slider->setValue(5);
    activate();
    slider->setFocus();
    ASSERT_TRUE(slider->hasFocus());

    // QSlider's own initStyleOption is protected, so the fields that place the handle are copied
    // by hand.
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.subControls = QStyle::SC_SliderHandle;
    // Asking the style for the rectangle keeps the sampled points on the handle if its geometry
    // changes.
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    ASSERT_TRUE(handle.isValid());
    const QPoint edge(handle.left(), handle.center().y());

    // focused: the whole control is outlined in the focus colour; the handle only while locked
    EXPECT_EQ(at(slider, 0, 15), res->color(37));
    EXPECT_EQ(at(slider, edge.x(), edge.y()), res->color(35));
    EXPECT_EQ(at(slider, handle.center().x(), handle.center().y()), res->color(33));
    // Despite its name this call changes state: Enter locks the slider, and the handle's edge goes
    // from 35 to 37.
    EXPECT_EQ(slider->isLock(Qt::Key_Enter), 1);
    EXPECT_EQ(at(slider, edge.x(), edge.y()), res->color(37));
    // Losing the focus also releases the lock, so no second key press is needed.
    slider->clearFocus();
    EXPECT_EQ(slider->isLocked(), 0);
    EXPECT_EQ(at(slider, edge.x(), edge.y()), res->color(35));
}

TEST_F(StyleTest, FocusedListShowsTheFocusOutlineAroundItsReadableText)
{
    auto* list = new QComboBox(wnd.get());
    auto* editable = new QComboBox(wnd.get());
    for (QComboBox* c : {list, editable}) {
        styled(c);
        c->addItems({QStringLiteral("NTSC"), QStringLiteral("PAL")});
    }
    editable->setEditable(true);
    list->setGeometry(10, 10, 160, 26);
    editable->setGeometry(10, 60, 160, 26);
    activate();
    // the text area of the list in the widget's own coordinates
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    const QRect field = list->style()->subElementRect(QStyle::SE_ComboBoxFocusRect, &opt, list);
    // Counts the pixels of the text area with a grey level above 160, which stands for the light
    // text.
    auto lightPixels = [&](QWidget* w) {
        const QImage img = w->grab().toImage();
        int n = 0;
        for (int y = field.top(); y <= field.bottom(); ++y)
            for (int x = field.left(); x <= field.right(); ++x) n += qGray(img.pixel(x, y)) > 160;
        return n;
    };
    const int unfocused = lightPixels(list);
    // A count of zero would let the later comparison pass with no text drawn at all.
    EXPECT_GT(unfocused, 0);
    list->setFocus();
    ASSERT_TRUE(list->hasFocus());
    const QImage img = list->grab().toImage();
    EXPECT_EQ(QColor(img.pixel(field.left() - 3, field.center().y())), res->color(37));
    // An equal count shows that the outline, 3 pixels left of the field, neither covers the text
    // nor adds light pixels inside it.
    EXPECT_EQ(lightPixels(list), unfocused);
    // an editable list draws no focus outline around its text
    editable->setFocus();
    // The field measured on the list is reused here, as both boxes are 160 x 26.
    const QImage ed = editable->grab().toImage();
    EXPECT_NE(QColor(ed.pixel(field.left() - 3, field.center().y())), res->color(37));
}

TEST_F(StyleTest, PaletteUsesTheThemeAndDisabledGround)
{
    QPalette pal;
    // polish changes the palette passed to it, so no widget or window takes part.
    res->style()->polish(pal);
    EXPECT_EQ(pal.color(QPalette::Active, QPalette::Window), res->color(33));
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Window), res->color(36));
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Base), res->color(36));
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::Text), res->color(34));
    EXPECT_EQ(pal.color(QPalette::Inactive, QPalette::HighlightedText), res->color(33));
    // darker(110) divides the brightness by 1.1, so a value of 110 becomes 100.
    EXPECT_EQ(pal.color(QPalette::Disabled, QPalette::AlternateBase), res->color(36).darker(110));
}
