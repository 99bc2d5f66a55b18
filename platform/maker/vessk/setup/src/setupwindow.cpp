/*
 * Builds the setup window and turns what the user does on its four pages into requests of one
 * SetupSession. load() asks for the recorder's capabilities, fetches the configuration file they
 * name and fills the camera list, layout buttons and edit fields from it. Colour and configuration
 * edits change the same copy, m_conf, and mark the window dirty; apply() uploads that copy and
 * then has the recorder load it. Layout changes and colour previews are sent directly, without an
 * upload. Replies run on the window's thread, so the pages share their state without locks.
 */
#include "setupwindow.h"

#include "setupsession.h"

#include "wire/setup.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vessk
{
namespace
{

// This order is shared by the numbers in a COLOR entry, the slider index and the offset added to
// RunColorBright, so it cannot change alone.
const char* const kColourNames[4] = {"Brightness", "Contrast", "Saturation", "Hue"};
const char kConfName[] = "setup.conf"; // the plain name an edited configuration is uploaded as

// The # selectors match object names set in the code below, and [error="true"] and
// [layoutButton="true"] match dynamic properties, so renaming either side loses the style.
const char kStyle[] = R"(
#setupWindow, #setupBody { background: #eef1f5; }
#setupHeader { background: #1d3557; }
#setupHeader QLabel { color: white; }
#setupTitle { font-size: 15px; font-weight: bold; }
#setupPeer { color: #c9d6e8; }
QTreeWidget#setupNav { background: white; border: 1px solid #c8d0da; border-radius: 4px; padding: 4px; }
QTreeWidget#setupNav::item { padding: 6px 4px; }
QTreeWidget#setupNav { show-decoration-selected: 0; }
QListWidget#colourCameras { background: white; border: 1px solid #c8d0da; border-radius: 4px; }
QListWidget#colourCameras::item { padding: 3px 4px; }
QListWidget#colourCameras::item:selected { background: #2a6fdb; color: white; }
QTreeWidget#setupNav::item:selected { background: #2a6fdb; color: white; border-radius: 3px; }
QGroupBox { background: white; border: 1px solid #c8d0da; border-radius: 4px; margin-top: 14px; padding: 10px 8px 8px 8px;
    font-weight: bold; }
QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 4px; color: #1d3557; }
QGroupBox QLabel, QGroupBox QLineEdit, QGroupBox QSpinBox, QGroupBox QListWidget, QGroupBox QTableWidget,
QGroupBox QPushButton, QGroupBox QToolButton { font-weight: normal; }
#pageTitle { font-size: 16px; font-weight: bold; color: #1d3557; }
#pageHint { color: #5a6675; }
#configSlot { font-weight: bold; color: #1d3557; padding-top: 6px; }
#configInner { background: transparent; }
QToolButton[layoutButton="true"] { background: #f7f9fb; border: 1px solid #c8d0da; border-radius: 4px; padding: 4px; }
QToolButton[layoutButton="true"]:checked { background: #dce9fb; border: 2px solid #2a6fdb; }
QPushButton { padding: 5px 16px; border: 1px solid #9aa7b6; border-radius: 3px; background: #fdfdfe; }
QPushButton:hover { background: #f0f4f9; }
QPushButton:disabled { color: #9aa3ad; border-color: #c8d0da; }
QPushButton#ok, QPushButton#layoutShow { background: #2a6fdb; color: white; border-color: #1f5fc4; }
QPushButton#ok:disabled, QPushButton#layoutShow:disabled { background: #9dbbe8; border-color: #9dbbe8; }
#setupFooter { background: #e2e7ee; border-top: 1px solid #c8d0da; }
#setupStatus { color: #33404f; }
#setupStatus[error="true"] { color: #b3261e; }
QListWidget#configGroups { background: white; border: 1px solid #c8d0da; border-radius: 4px; }
QListWidget#configGroups::item { padding: 3px 4px; }
QListWidget#configGroups::item:selected { background: #2a6fdb; color: white; }
QProgressBar { border: 1px solid #c8d0da; border-radius: 3px; background: #f7f9fb; text-align: center; height: 16px; }
QProgressBar::chunk { background: #3f8f5a; border-radius: 2px; }
)";

// A small picture of a layout for its button.
QPixmap layoutIcon(const SplitLayout& l, const QSize& size, bool current)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    // One pixel less than the size keeps the far edge inside the picture: 48 pixels and 4 columns
    // give cells 11.75 wide.
    const double cw = double(size.width() - 1) / l.cols, ch = double(size.height() - 1) / l.rows;
    for (const GridCell& c : layoutCells(l)) {
        const QRectF r(c.col * cw, c.row * ch, c.span * cw, c.span * ch);
        // The inset leaves a gap between neighbouring cells. Large cells are darker, or blue when
        // this is the layout on the recorder.
        p.fillRect(r.adjusted(1, 1, -1, -1), c.span > 1 ? QColor(current ? 0x2a6fdb : 0x5c7a9e) : QColor(0x9db4cf));
    }
    return pm;
}

QString layoutName(const SplitLayout& l)
{
    if (l.cells == 1) return QStringLiteral("Full screen");
    return QStringLiteral("%1 split").arg(l.cells);
}

QLabel* pageTitle(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("pageTitle"));
    return l;
}

QLabel* pageHint(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("pageHint"));
    l->setWordWrap(true);
    return l;
}

QString megabytes(int mb)
{
    // Steps of 1024: 500 stays "500 MB", 1536 becomes "1.5 GB" and 2097152 becomes "2.00 TB".
    if (mb >= 1024 * 1024) return QStringLiteral("%1 TB").arg(mb / (1024.0 * 1024.0), 0, 'f', 2);
    if (mb >= 1024) return QStringLiteral("%1 GB").arg(mb / 1024.0, 0, 'f', 1);
    return QStringLiteral("%1 MB").arg(mb);
}

} // namespace

void ColourSample::setValues(int brightness, int contrast, int saturation, int hue)
{
    m_values[0] = brightness;
    m_values[1] = contrast;
    m_values[2] = saturation;
    m_values[3] = hue;
    update();
}

// Colour bars over a grey ramp, as a camera with these settings would show them (50 leaves a value as it is).
void ColourSample::paintEvent(QPaintEvent*)
{
    static const QRgb kBars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0, 0x101010};
    // 50 is neutral in each control. Brightness 60 adds 20 levels, contrast 75 multiplies by 1.5
    // and saturation 25 halves the colour.
    const double offset = (m_values[0] - 50) * 2.0, gain = m_values[1] / 50.0, sat = m_values[2] / 50.0;
    // Hue turns the colour wheel by 3.6 degrees a step: 75 gives 90 degrees, 25 gives -90.
    const double turn = (m_values[3] - 50) * 3.6;
    const auto adjust = [&](QColor c) {
        double hh = 0, ss = 0, ll = 0;
        c.getHslF(&hh, &ss, &ll);
        // Greys have a hue of -1 and are not turned; the max below makes it 0 for fromHslF. Adding
        // 360 keeps the fmod operand positive: hue 10 with turn -90 becomes 280.
        if (hh >= 0) hh = std::fmod(hh * 360.0 + turn + 360.0, 360.0) / 360.0;
        c = QColor::fromHslF(std::max(0.0, hh), std::clamp(ss * sat, 0.0, 1.0), ll);
        // Contrast spreads levels around the middle, 128. With gain 1.5 and offset 20, level 200
        // gives 72 * 1.5 + 128 + 20 = 256, cut to 255.
        const auto level = [&](int v) { return std::clamp(int((v - 128) * gain + 128 + offset), 0, 255); };
        return QColor(level(c.red()), level(c.green()), level(c.blue()));
    };
    QPainter p(this);
    const QRect r = rect();
    const int barsH = r.height() * 3 / 4;
    const int n = int(std::size(kBars));
    for (int i = 0; i < n; ++i) {
        // Each edge is computed from the full width, so rounding leaves no gap between bars: at
        // width 100 the edges run 0, 12, 25, 37 and the last is 100.
        const int x0 = r.width() * i / n, x1 = r.width() * (i + 1) / n;
        p.fillRect(QRect(x0, 0, x1 - x0, barsH), adjust(QColor(kBars[i])));
    }
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const int x0 = r.width() * i / steps, x1 = r.width() * (i + 1) / steps;
        // Dividing by steps - 1 makes the ramp reach both ends: 0, 17, 34 and so on to 255.
        const int g = 255 * i / (steps - 1);
        p.fillRect(QRect(x0, barsH, x1 - x0, r.height() - barsH), adjust(QColor(g, g, g)));
    }
}

// Keeps the pointer, not a copy, so the layout must outlive the picture. Null draws "No layout".
// The page counts from 0, unlike the page box.
void LayoutPicture::show(const SplitLayout* layout, int page, int cameras)
{
    m_layout = layout;
    m_page = page;
    m_cameras = cameras;
    update();
}

void LayoutPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // 16:9 like the recorder's output, centred
    QSize s(width(), width() * 9 / 16);
    // When the full width would be too tall, the height decides: 400 x 170 would need 225 rows, so
    // the picture becomes 302 x 170.
    if (s.height() > height()) s = QSize(height() * 16 / 9, height());
    const QRect area(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.fillRect(area, QColor(0x10, 0x16, 0x20));
    if (!m_layout) {
        p.setPen(QColor(0x9a, 0xa7, 0xb6));
        p.drawText(area, Qt::AlignCenter, QStringLiteral("No layout"));
        return;
    }
    const SplitLayout& l = *m_layout;
    const double cw = double(area.width()) / l.cols, ch = double(area.height()) / l.rows;
    const std::vector<GridCell> cells = layoutCells(l);
    // Small cells on a page, and the cameras left for them once the large cells have theirs.
    const int small = l.cells - l.big, rest = m_cameras - l.big;
    QFont f = font();
    for (size_t i = 0; i < cells.size(); ++i) {
        const GridCell& c = cells[i];
        const QRectF r(area.x() + c.col * cw, area.y() + c.row * ch, c.span * cw, c.span * ch);
        // the cameras the recorder puts in its cells on this page
        int cam = -1;
        // Large cells keep the first cameras on each page, and small cells step through the rest,
        // wrapping at the end. With 8 cells, 1 of them large, and 16 cameras, the first small cell
        // on page 1 gets (0 + 7) % 15 + 1 = 8, drawn as CAM 9. On page 2 it gets CAM 16 and the
        // next cell wraps to CAM 2. Testing rest first avoids a division by zero when no camera is
        // left.
        if (int(i) < l.big)
            cam = int(i) < m_cameras ? int(i) : -1;
        else if (rest > 0 && small > 0)
            cam = (int(i) - l.big + small * std::max(m_page, 0)) % rest + l.big;
        p.fillRect(r.adjusted(1.5, 1.5, -1.5, -1.5), cam >= 0 ? QColor(0x2b, 0x3d, 0x55) : QColor(0x1a, 0x22, 0x2e));
        p.setPen(QPen(QColor(0x4a, 0x5d, 0x78), 1));
        p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
        if (cam < 0) continue;
        // A fifth of the cell's shorter side, but at least 9 pixels so that small cells stay
        // readable.
        f.setPixelSize(std::max(9, int(std::min(r.width(), r.height()) / 5)));
        p.setFont(f);
        p.setPen(QColor(0xe6, 0xed, 0xf5));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("CAM %1").arg(cam + 1));
    }
}

SetupWindow::SetupWindow(std::shared_ptr<SetupSession> session, const QString& peer, QWidget* parent)
    : QWidget(parent), m_session(std::move(session))
{
    setObjectName(QStringLiteral("setupWindow"));
    // A QWidget subclass does not paint a style sheet background without this attribute; the plain
    // containers below set it too.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kStyle));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("setupHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    auto* hl = new QHBoxLayout(header);
    hl->setContentsMargins(16, 10, 16, 10);
    auto* title = new QLabel(QStringLiteral("Recorder Remote Setup"), header);
    title->setObjectName(QStringLiteral("setupTitle"));
    m_peer = new QLabel(peer, header);
    m_peer->setObjectName(QStringLiteral("setupPeer"));
    hl->addWidget(title);
    hl->addStretch();
    hl->addWidget(m_peer);
    root->addWidget(header);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("setupBody"));
    body->setAttribute(Qt::WA_StyledBackground);
    auto* bl = new QHBoxLayout(body);
    bl->setContentsMargins(12, 12, 12, 12);
    bl->setSpacing(12);
    m_nav = new QTreeWidget(body);
    m_nav->setObjectName(QStringLiteral("setupNav"));
    m_nav->setHeaderHidden(true);
    m_nav->setRootIsDecorated(false);
    m_nav->setIndentation(0);
    m_nav->setFixedWidth(170);
    m_nav->setFocusPolicy(Qt::StrongFocus);
    m_stack = new QStackedWidget(body);
    bl->addWidget(m_nav);
    bl->addWidget(m_stack, 1);
    root->addWidget(body, 1);

    // The order here is the order in the navigation list. The id is what openPage() accepts, and
    // each make function also fills the member pointers that the other methods use.
    const struct {
        const char* name;
        const char* id;
        QWidget* (SetupWindow::*make)();
    } pages[] = {
        {"Layout", "layout", &SetupWindow::makeLayoutPage},
        {"Colour", "colour", &SetupWindow::makeColourPage},
        {"Information", "info", &SetupWindow::makeInfoPage},
        {"Configuration", "config", &SetupWindow::makeConfigPage},
    };
    for (const auto& pg : pages) {
        QWidget* w = (this->*pg.make)();
        // openPage() and the navigation handler recognise a page by this prefixed name, so it has
        // to stay in step with them.
        w->setObjectName(QStringLiteral("page:") + QLatin1String(pg.id));
        const int index = m_stack->addWidget(w);
        auto* item = new QTreeWidgetItem(m_nav, QStringList(QLatin1String(pg.name)));
        // The item carries its page's stack index, so the handler need not rely on both orders
        // being equal.
        item->setData(0, Qt::UserRole, index);
    }
    QObject::connect(m_nav, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        m_stack->setCurrentIndex(item->data(0, Qt::UserRole).toInt());
        // The information is read afresh each time its page is opened, not when the window loads.
        if (m_stack->currentWidget()->objectName() == QLatin1String("page:info") && m_session) readInfo();
    });

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("setupFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    auto* fl = new QHBoxLayout(footer);
    fl->setContentsMargins(16, 8, 12, 8);
    m_status = new QLabel(footer);
    m_status->setObjectName(QStringLiteral("setupStatus"));
    m_apply = new QPushButton(QStringLiteral("Apply"), footer);
    m_apply->setObjectName(QStringLiteral("apply"));
    m_ok = new QPushButton(QStringLiteral("OK"), footer);
    m_ok->setObjectName(QStringLiteral("ok"));
    m_cancel = new QPushButton(QStringLiteral("Cancel"), footer);
    m_cancel->setObjectName(QStringLiteral("cancel"));
    fl->addWidget(m_status, 1);
    fl->addWidget(m_apply);
    fl->addWidget(m_ok);
    fl->addWidget(m_cancel);
    root->addWidget(footer);
    m_apply->setEnabled(false);
    m_ok->setDefault(true);

    // An empty callback is allowed; apply() tests it before calling.
    QObject::connect(m_apply, &QPushButton::clicked, this, [this] { apply({}); });
    // Without changes OK ends at once. Otherwise the window ends after the recorder has accepted
    // the settings, and a failure leaves it open with the edits still in it.
    QObject::connect(m_ok, &QPushButton::clicked, this, [this] {
        if (!m_dirty) {
            finish(0);
            return;
        }
        apply([this](bool ok) {
            if (ok) finish(0);
        });
    });
    QObject::connect(m_cancel, &QPushButton::clicked, this, [this] {
        // With no connection there is nothing to undo on the recorder. This is also the path of
        // the button once lost() has renamed it to "Close".
        if (!m_session || !m_session->isOpen()) {
            finish(0);
            return;
        }
        // the recorder drops what the previews changed, then the session ends
        setStatus(QStringLiteral("Cancelling..."));
        // The result is ignored: a connection that breaks before the answer fails this request,
        // and the window still ends.
        m_session->packet(CmdAppCancel, {}, this,
                          [this](bool, const std::vector<uint8_t>&, const std::string&) { finish(0); });
    });
    // Done after the connect, so the handler runs for the first page as well.
    m_nav->setCurrentItem(m_nav->topLevelItem(0));
    setStatus(QStringLiteral("Connected."));
}

SetupWindow::~SetupWindow() = default;

// ---- loading ----

void SetupWindow::load(std::function<void(int)> done)
{
    // Held until loaded() hands it the outcome, which may come from any of the nested replies
    // below.
    m_loaded = std::move(done);
    setStatus(QStringLiteral("Reading the recorder's settings..."));
    // Asked before the configuration: if this answer is in by the time showConfiguration() runs,
    // the recorder's own layout is preselected.
    readLayout();
    m_session->packet(CmdCaps, {}, this, [this](bool ok, const std::vector<uint8_t>& reply, const std::string& why) {
        // "dll:... conf:/tmp/X.conf img:... log:..."
        const QString caps = QString::fromUtf8(wire::setup::replyText(reply).c_str());
        // The answer is a list of words separated by spaces; "conf:/tmp/X.conf" yields the path
        // "/tmp/X.conf". Other words are skipped.
        for (const QString& token : caps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (token.startsWith(QLatin1String("conf:"))) m_confPath = token.mid(5);
        // Two failures share this branch: no answer gives ErrLost, while an answer without a path
        // gives ErrRecorder.
        if (!ok || m_confPath.isEmpty()) {
            setStatus(ok ? QStringLiteral("The recorder names no configuration file.") : QString::fromStdString(why),
                      true);
            loaded(ok ? ErrRecorder : ErrLost);
            return;
        }
        // Nested in the first reply because the path is not known before it.
        m_session->fetch(
            m_confPath.toStdString(), this, [this](bool ok, const std::vector<uint8_t>& data, const std::string& why) {
                if (!ok) {
                    setStatus(
                        QStringLiteral("The configuration could not be read: %1").arg(QString::fromStdString(why)),
                        true);
                    loaded(ErrRecorder);
                    return;
                }
                // QByteArray copies the bytes here, so the text does not depend on the reply's
                // buffer.
                showConfiguration(QByteArray(reinterpret_cast<const char*>(data.data()), int(data.size())));
                setStatus(QStringLiteral("Ready."));
                loaded(0);
            });
    });
}

void SetupWindow::loaded(int code)
{
    // Taken out of the member before the call, so the callback runs at most once and may itself
    // start another load.
    auto done = std::move(m_loaded);
    m_loaded = nullptr;
    if (done) done(code);
}

void SetupWindow::lost(const QString& why)
{
    // Set before anything else, because apply(), setDirty(), readInfo() and colourChanged() use it
    // to refuse work from here on.
    m_ended = true;
    for (QPushButton* b : {m_apply, m_ok, m_layoutShow}) b->setEnabled(false);
    m_cancel->setText(QStringLiteral("Close"));
    m_cancel->setEnabled(true);
    setStatus(QStringLiteral("Disconnected: %1").arg(why), true);
}

void SetupWindow::showConfiguration(const QByteArray& text)
{
    // Parsing comes first: the camera count, the names and the fields built below are read from
    // m_conf.
    m_conf.parse(text);
    buildCameraItems();
    buildConfigFields();
    // the layouts this recorder offers
    for (auto& [code, b] : m_layoutButtons) b->setVisible(false);
    // The buttons were all hidden just above, so those beyond this recorder's camera count stay
    // hidden.
    for (const SplitLayout& l : offeredLayouts(cameras()))
        if (m_layoutButtons.count(l.code)) m_layoutButtons[l.code]->setVisible(true);
    // 0 means nothing is chosen yet: take the recorder's layout if it is known, else layout 1. A
    // later call selects the user's layout again, so that the page range follows the new camera
    // count.
    if (m_chosenLayout == 0)
        selectLayout(m_recorderLayout.layout > 0 ? m_recorderLayout.layout : 1);
    else
        selectLayout(m_chosenLayout);
    // Called directly, since buildCameraItems() blocks the list's signals and the colour page
    // would otherwise keep old values.
    showColourOf(m_colourCamera);
    const QString model = m_conf.value(QStringLiteral("DEVICES"), QStringLiteral("model"));
    if (!model.isEmpty())
        m_peer->setText(m_peer->text() + QStringLiteral("  \u2022  ") + model +
                        QStringLiteral(", %1 cameras").arg(cameras()));
}

int SetupWindow::cameras() const
{
    // Limited to 1-20: an entry of 0 counts as 1 and one of 64 as 20. The lower limit matters to
    // buildCameraItems(), which clamps a row to n - 1.
    return std::clamp(m_conf.number(QStringLiteral("DEVICES"), QStringLiteral("videos"), 16), 1, 20);
}

QString SetupWindow::cameraName(int camera) const
{
    // Keys hold two digits counted from 0, so camera 3 reads "name03". A blank name falls back to
    // the number shown to people, "Camera 4".
    const QString name =
        m_conf.value(QStringLiteral("CAMERA"), QStringLiteral("name%1").arg(camera, 2, 10, QLatin1Char('0'))).trimmed();
    return name.isEmpty() ? QStringLiteral("Camera %1").arg(camera + 1) : name;
}

// An unknown page name changes nothing. The camera matters for the colour page alone and is
// clamped to the list, so camera 99 selects the last one.
void SetupWindow::openPage(const QString& page, int camera)
{
    for (int i = 0; i < m_nav->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_nav->topLevelItem(i);
        if (m_stack->widget(item->data(0, Qt::UserRole).toInt())->objectName() != QStringLiteral("page:") + page)
            continue;
        // Selecting the item is enough: the navigation handler switches the stack.
        m_nav->setCurrentItem(item);
        if (page == QLatin1String("colour") && m_colourCameras->count() > 0)
            m_colourCameras->setCurrentRow(std::clamp(camera, 0, m_colourCameras->count() - 1));
    }
}

QString SetupWindow::statusText() const
{
    return m_status->text();
}

void SetupWindow::setStatus(const QString& text, bool error)
{
    m_status->setText(text);
    m_status->setProperty("error", error);
    // Changing a property does not restyle a widget by itself; taking the style off and on again
    // makes the [error="true"] rule apply or lapse.
    m_status->style()->unpolish(m_status);
    m_status->style()->polish(m_status);
}

void SetupWindow::setDirty(bool dirty)
{
    m_dirty = dirty;
    // Apply depends on three flags, so callers that change m_busy call this again with the current
    // m_dirty to refresh the button.
    m_apply->setEnabled(dirty && !m_busy && !m_ended);
}

// ---- ending and applying ----

void SetupWindow::apply(std::function<void(bool)> done)
{
    // One apply runs at a time. When it returns here, done is not called.
    if (m_busy || m_ended || m_conf.isEmpty() || !m_session) return;
    m_busy = true;
    m_apply->setEnabled(false);
    m_ok->setEnabled(false);
    setStatus(QStringLiteral("Sending the settings..."));
    const QByteArray text = m_conf.text();
    // Shared because the failure handler and both nested replies hold the same callback, and a
    // std::function needs its captures to be copyable.
    auto cb = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Common end of both steps. m_busy is cleared before setDirty(), which would otherwise leave
    // Apply disabled; m_dirty is kept, so the same edits can be sent again.
    const auto fail = [this, cb](const QString& why) {
        m_busy = false;
        m_ok->setEnabled(!m_ended);
        setDirty(m_dirty);
        setStatus(why, true);
        if (*cb) (*cb)(false);
    };
    m_session->upload(
        kConfName, std::vector<uint8_t>(text.begin(), text.end()), this,
        [this, cb, fail](bool ok, const std::vector<uint8_t>&, const std::string& stored) {
            // The text has two meanings: the reason after a failure, the path of the stored copy
            // after success. The next command passes that path back.
            if (!ok) {
                fail(
                    QStringLiteral("The recorder did not take the settings (%1).").arg(QString::fromStdString(stored)));
                return;
            }
            // the recorder loads the stored copy into its settings and applies them
            m_session->packet(CmdAppOk, wire::setup::Payload().text(stored).data(), this,
                              [this, cb, fail](bool ok, const std::vector<uint8_t>&, const std::string& why) {
                                  if (!ok) {
                                      fail(QString::fromStdString(why));
                                      return;
                                  }
                                  // Cleared before the callback, which may end the window.
                                  m_busy = false;
                                  m_ok->setEnabled(!m_ended);
                                  // The edits count as saved from here, and Apply stays disabled
                                  // until the next change.
                                  setDirty(false);
                                  setStatus(QStringLiteral("The recorder applies the settings."));
                                  if (*cb) (*cb)(true);
                              });
        });
}

void SetupWindow::finish(int code)
{
    if (!m_end) return;
    // Moved out first, so a second click or a late reply finds no callback and the end is reported
    // once. No member is touched after the call.
    auto end = std::move(m_end);
    m_end = nullptr;
    end(code);
}

// ---- Layout ----

QWidget* SetupWindow::makeLayoutPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 0, 4, 0);
    v->addWidget(pageTitle(QStringLiteral("Live View Layout"), page));
    v->addWidget(pageHint(QStringLiteral("Choose how the recorder's live view splits its screen, and which page of "
                                         "cameras it shows."),
                          page));

    auto* choose = new QGroupBox(QStringLiteral("Layout"), page);
    auto* grid = new QGridLayout(choose);
    grid->setSpacing(6);
    m_layoutGrid = choose;
    int i = 0;
    // A button is made for each known layout, although the recorder may offer fewer;
    // showConfiguration() sorts that out once the camera count is known.
    for (const SplitLayout& l : splitLayouts()) {
        auto* b = new QToolButton(choose);
        b->setObjectName(QStringLiteral("layout%1").arg(l.code));
        b->setProperty("layoutButton", true);
        b->setCheckable(true);
        // Buttons with the same parent then act as one group, with one checked at a time.
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(QIcon(layoutIcon(l, QSize(48, 30), false)));
        b->setIconSize(QSize(48, 30));
        b->setText(layoutName(l));
        if (l.big > 0) b->setToolTip(QStringLiteral("%1 large and %2 small pictures").arg(l.big).arg(l.cells - l.big));
        b->setMinimumWidth(104);
        // The code is captured by value because the handler outlives the loop. The clicked signal
        // is not emitted by setChecked(), so selectLayout() can check the button without calling
        // itself.
        QObject::connect(b, &QToolButton::clicked, this, [this, code = l.code] { selectLayout(code); });
        // Five in a row: the eighth button (i = 7) goes to row 1, column 2.
        grid->addWidget(b, i / 5, i % 5);
        m_layoutButtons[l.code] = b;
        ++i;
    }
    v->addWidget(choose);

    auto* show = new QGroupBox(QStringLiteral("Preview"), page);
    auto* sl = new QHBoxLayout(show);
    m_layoutPicture = new LayoutPicture(show);
    m_layoutPicture->setMinimumSize(300, 170);
    auto* side = new QVBoxLayout;
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(new QLabel(QStringLiteral("Page"), show));
    m_layoutPageBox = new QSpinBox(show);
    m_layoutPageBox->setObjectName(QStringLiteral("layoutPage"));
    // A single page until selectLayout() can work out the number.
    m_layoutPageBox->setRange(1, 1);
    pageRow->addWidget(m_layoutPageBox);
    pageRow->addStretch();
    side->addLayout(pageRow);
    m_layoutShow = new QPushButton(QStringLiteral("Show on Recorder"), show);
    m_layoutShow->setObjectName(QStringLiteral("layoutShow"));
    side->addWidget(m_layoutShow);
    side->addSpacing(8);
    auto* nowTitle = new QLabel(QStringLiteral("On the recorder now:"), show);
    m_layoutNow = new QLabel(QStringLiteral("-"), show);
    m_layoutNow->setObjectName(QStringLiteral("layoutNow"));
    m_layoutNow->setWordWrap(true);
    m_layoutNow->setStyleSheet(QStringLiteral("font-weight: bold; color: #1d3557;"));
    side->addWidget(nowTitle);
    side->addWidget(m_layoutNow);
    auto* refresh = new QPushButton(QStringLiteral("Read Again"), show);
    refresh->setObjectName(QStringLiteral("layoutRead"));
    side->addWidget(refresh);
    side->addStretch();
    sl->addWidget(m_layoutPicture, 1);
    sl->addLayout(side);
    v->addWidget(show, 1);

    QObject::connect(m_layoutPageBox, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int) {
        // The box counts pages from 1, while the picture and the recorder count from 0.
        m_layoutPicture->show(splitLayout(m_chosenLayout), m_layoutPageBox->value() - 1, cameras());
    });
    QObject::connect(m_layoutShow, &QPushButton::clicked, this, [this] { sendLayout(); });
    QObject::connect(refresh, &QPushButton::clicked, this, [this] { readLayout(); });
    return page;
}

void SetupWindow::selectLayout(int code)
{
    const SplitLayout* l = splitLayout(code);
    // An unknown code leaves the current choice as it is.
    if (!l) return;
    m_chosenLayout = code;
    if (m_layoutButtons.count(code)) m_layoutButtons[code]->setChecked(true);
    const int page = m_layoutPageBox->value();
    m_layoutPageBox->setRange(1, layoutPages(*l, cameras()));
    // The page is kept where the new layout has it: going from page 4 to a layout of 2 pages lands
    // on page 2.
    m_layoutPageBox->setValue(std::min(page, m_layoutPageBox->maximum()));
    // Called even so, because the box stays silent when its value does not change, and the picture
    // would keep the old layout.
    m_layoutPicture->show(l, m_layoutPageBox->value() - 1, cameras());
}

void SetupWindow::sendLayout()
{
    if (!m_session || m_chosenLayout <= 0) return;
    const int page = m_layoutPageBox->value() - 1;
    setStatus(QStringLiteral("Changing the recorder's live view..."));
    // The payload is the layout code, then the page from 0, both as 32-bit integers.
    m_session->packet(CmdLayoutSet, wire::setup::Payload().i32(m_chosenLayout).i32(page).data(), this,
                      [this](bool ok, const std::vector<uint8_t>&, const std::string& why) {
                          if (!ok) {
                              setStatus(QString::fromStdString(why), true);
                              return;
                          }
                          readLayout(); // what the recorder took
                      });
}

void SetupWindow::readLayout()
{
    if (!m_session) return;
    m_session->packet(CmdLayoutGet, {}, this, [this](bool ok, const std::vector<uint8_t>& reply, const std::string&) {
        LayoutState s;
        // The qualifier is needed because this method hides the free function of the same name. A
        // failed or unreadable answer leaves the display unchanged.
        if (!ok || !vessk::readLayout(reply, s)) return;
        showLayoutState(s);
        // Uses the label that showLayoutState() has just written, so it has to come second.
        setStatus(QStringLiteral("The recorder's live view: %1.").arg(m_layoutNow->text()));
    });
}

void SetupWindow::showLayoutState(const LayoutState& state)
{
    // Remembered for showConfiguration(), which may run after this answer.
    m_recorderLayout = state;
    const SplitLayout* l = splitLayout(state.layout);
    // A layout that cannot be drawn here is still shown, by its number.
    m_layoutNow->setText(l ? QStringLiteral("%1, page %2").arg(layoutName(*l)).arg(state.page + 1)
                           : QStringLiteral("layout %1, page %2").arg(state.layout).arg(state.page + 1));
    // All icons are redrawn, so the one that was blue before loses its mark.
    for (auto& [code, b] : m_layoutButtons)
        b->setIcon(QIcon(layoutIcon(*splitLayout(code), QSize(48, 30), code == state.layout)));
    // Until something is chosen the page follows the recorder; later answers leave the user's
    // selection alone.
    if (m_chosenLayout == 0 && l) {
        selectLayout(state.layout);
        // After selectLayout(), which sets the range: before it, page 3 would be cut down to the
        // old maximum.
        m_layoutPageBox->setValue(state.page + 1);
    }
}

// ---- Colour ----

QWidget* SetupWindow::makeColourPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 0, 4, 0);
    m_colourTitle = pageTitle(QStringLiteral("Colour"), page);
    m_colourTitle->setObjectName(QStringLiteral("colourTitle"));
    v->addWidget(m_colourTitle);
    v->addWidget(pageHint(QStringLiteral("Changes show at once in the recorder's live picture. Apply or OK keeps "
                                         "them; Cancel returns to the saved colours."),
                          page));
    auto* h = new QHBoxLayout;
    h->setSpacing(10);
    m_colourCameras = new QListWidget(page);
    m_colourCameras->setObjectName(QStringLiteral("colourCameras"));
    m_colourCameras->setFixedWidth(150);
    h->addWidget(m_colourCameras);
    QObject::connect(m_colourCameras, &QListWidget::currentRowChanged, this, [this](int row) {
        // The list reports row -1 when it has no current item.
        if (row >= 0) showColourOf(row);
    });

    auto* right = new QVBoxLayout;
    auto* sample = new QGroupBox(QStringLiteral("Sample"), page);
    auto* sl = new QVBoxLayout(sample);
    m_colourSample = new ColourSample(sample);
    sl->addWidget(m_colourSample);
    right->addWidget(sample);

    auto* box = new QGroupBox(QStringLiteral("Picture"), page);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(1, 1);
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(QLatin1String(kColourNames[k]), box);
        auto* slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(QStringLiteral("colour%1").arg(k));
        slider->setRange(1, 100);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setTickInterval(10);
        auto* spin = new QSpinBox(box);
        spin->setRange(1, 100);
        spin->setObjectName(QStringLiteral("colourValue%1").arg(k));
        m_colourSliders[k] = slider;
        m_colourBoxes[k] = spin;
        grid->addWidget(label, k, 0);
        grid->addWidget(slider, k, 1);
        grid->addWidget(spin, k, 2);
        // Slider and box drive each other. This does not loop, since setting a value that is
        // already there emits nothing.
        QObject::connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
        QObject::connect(spin, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);
        // Listening to the slider alone is enough: a change in the box reaches it through the
        // connection above, and is handled once.
        QObject::connect(slider, &QSlider::valueChanged, this, [this, k](int value) { colourChanged(k, value); });
    }
    auto* reset = new QPushButton(QStringLiteral("Default"), box);
    reset->setObjectName(QStringLiteral("colourDefault"));
    grid->addWidget(reset, 4, 2);
    QObject::connect(reset, &QPushButton::clicked, this, [this] {
        // Goes through the sliders so that each change is stored and previewed like a drag. One
        // already at 50 sends nothing.
        for (QSlider* s : m_colourSliders) s->setValue(50);
    });
    right->addWidget(box);
    right->addStretch(1);
    h->addLayout(right, 1);
    v->addLayout(h, 1);
    return page;
}

void SetupWindow::buildCameraItems()
{
    // Clearing and filling would otherwise emit row changes and run showColourOf() in between.
    QSignalBlocker block(m_colourCameras);
    m_colourCameras->clear();
    const int n = cameras();
    for (int cam = 0; cam < n; ++cam) m_colourCameras->addItem(cameraName(cam));
    // Keeps the selected camera if it still exists: row 7 becomes 3 when 4 cameras are left.
    m_colourCamera = std::clamp(m_colourCamera, 0, n - 1);
    m_colourCameras->setCurrentRow(m_colourCamera);
}

void SetupWindow::showColourOf(int camera)
{
    m_colourCamera = camera;
    m_colourTitle->setText(QStringLiteral("Colour \u2014 %1").arg(cameraName(camera)));
    // One entry per camera, for example data03 with four numbers such as "60 50 40 50".
    const QStringList v =
        m_conf.value(QStringLiteral("COLOR"), QStringLiteral("data%1").arg(camera, 2, 10, QLatin1Char('0')))
            .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int k = 0; k < 4; ++k) {
        // A missing number becomes the neutral 50. Text that is not a number converts to 0 and is
        // raised to 1.
        const int value = k < v.size() ? std::clamp(v[k].toInt(), 1, 100) : 50;
        // Showing stored values must not count as an edit: unblocked, colourChanged() would mark
        // the window dirty and send previews. As this also cuts the link between the two widgets,
        // both are set.
        QSignalBlocker b1(m_colourSliders[k]), b2(m_colourBoxes[k]);
        m_colourSliders[k]->setValue(value);
        m_colourBoxes[k]->setValue(value);
        m_colourSliders[k]->setEnabled(!m_conf.isEmpty() && !m_ended);
        m_colourBoxes[k]->setEnabled(!m_conf.isEmpty() && !m_ended);
    }
    // Called by hand because the blocked signals do not reach colourChanged().
    updateSample();
}

void SetupWindow::updateSample()
{
    m_colourSample->setValues(m_colourSliders[0]->value(), m_colourSliders[1]->value(), m_colourSliders[2]->value(),
                              m_colourSliders[3]->value());
}

void SetupWindow::colourChanged(int which, int value)
{
    if (m_conf.isEmpty() || m_ended) return;
    const int cam = m_colourCamera;
    const QString key = QStringLiteral("data%1").arg(cam, 2, 10, QLatin1Char('0'));
    QStringList v = m_conf.value(QStringLiteral("COLOR"), key, QStringLiteral("50 50 50 50"))
                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    while (v.size() < 4) v << QStringLiteral("50");
    // Replaces one number and keeps the others: "60 50 40 50" with which 1 and value 70 becomes
    // "60 70 40 50".
    v[which] = QString::number(value);
    // Numbers beyond the fourth are cut off. The window becomes dirty when m_conf accepts the
    // entry.
    if (m_conf.set(QStringLiteral("COLOR"), key, v.mid(0, 4).join(QLatin1Char(' ')))) {
        setDirty(true);
        // Keeps the same entry on the Configuration page in step, if that page has a field for it.
        if (auto it = m_confFields.find(QStringLiteral("COLOR/") + key); it != m_confFields.end()) {
            QSignalBlocker b(it->second);
            it->second->setText(m_conf.value(QStringLiteral("COLOR"), key));
        }
    }
    updateSample();
    // Four slots per camera, so camera 2 and hue share key 2 * 4 + 3 = 11 with no other pair.
    ColourSend& s = m_colourSends[cam * 4 + which];
    s.wanted = value;
    // While a value is under way the new one just waits in s.wanted; the reply picks it up.
    if (!s.inFlight) sendColour(cam, which);
}

// One value at a time per camera and control: a slider dragged across sends its latest value, not every step.
void SetupWindow::sendColour(int camera, int which)
{
    ColourSend& s = m_colourSends[camera * 4 + which];
    // Ends the chain once the latest value has gone out.
    if (s.wanted == s.sent || !m_session) return;
    s.inFlight = true;
    s.sent = s.wanted;
    // The control is chosen by the code: which 2 gives 39 + 2 = 41, saturation. The camera and the
    // value follow.
    const auto payload = wire::setup::Payload().u32(RunColorBright + uint32_t(which)).i32(camera).i32(s.sent).data();
    m_session->packet(CmdAppRun, payload, this,
                      [this, camera, which](bool ok, const std::vector<uint8_t>&, const std::string&) {
                          // Looked up again from the captured numbers, because the outer reference
                          // is gone by the time the reply runs.
                          ColourSend& s = m_colourSends[camera * 4 + which];
                          s.inFlight = false;
                          // Sends what arrived meanwhile: if 60 is under way and the slider passes
                          // 61 and 62 to 63, the next packet carries 63. After a failure the chain
                          // stops until the slider moves again.
                          if (ok) sendColour(camera, which);
                      });
}

// ---- Information ----

QWidget* SetupWindow::makeInfoPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 0, 4, 0);
    auto* top = new QHBoxLayout;
    top->addWidget(pageTitle(QStringLiteral("Information"), page));
    top->addStretch();
    auto* refresh = new QPushButton(QStringLiteral("Refresh"), page);
    refresh->setObjectName(QStringLiteral("infoRefresh"));
    top->addWidget(refresh);
    v->addLayout(top);
    QObject::connect(refresh, &QPushButton::clicked, this, [this] { readInfo(); });

    auto* net = new QGroupBox(QStringLiteral("Network"), page);
    auto* nl = new QGridLayout(net);
    nl->addWidget(new QLabel(QStringLiteral("MAC address"), net), 0, 0);
    m_infoMac = new QLabel(QStringLiteral("-"), net);
    m_infoMac->setObjectName(QStringLiteral("infoMac"));
    // Lets the user select and copy the address.
    m_infoMac->setTextInteractionFlags(Qt::TextSelectableByMouse);
    nl->addWidget(m_infoMac, 0, 1);
    nl->addWidget(new QLabel(QStringLiteral("Connections"), net), 1, 0);
    m_infoCounts = new QLabel(QStringLiteral("-"), net);
    m_infoCounts->setObjectName(QStringLiteral("infoCounts"));
    nl->addWidget(m_infoCounts, 1, 1);
    m_infoClients = new QListWidget(net);
    m_infoClients->setObjectName(QStringLiteral("infoClients"));
    m_infoClients->setMaximumHeight(84);
    nl->addWidget(new QLabel(QStringLiteral("Clients"), net), 2, 0, Qt::AlignTop);
    nl->addWidget(m_infoClients, 2, 1);
    nl->setColumnStretch(1, 1);
    v->addWidget(net);

    auto* strg = new QGroupBox(QStringLiteral("Storage"), page);
    auto* sl = new QVBoxLayout(strg);
    m_infoStorage = new QLabel(QStringLiteral("-"), strg);
    m_infoStorage->setObjectName(QStringLiteral("infoStorage"));
    m_infoUsage = new QProgressBar(strg);
    m_infoUsage->setObjectName(QStringLiteral("infoUsage"));
    // Tenths of a percent, as the bar takes whole numbers.
    m_infoUsage->setRange(0, 1000);
    m_infoUsage->setFormat(QStringLiteral("-"));
    m_infoDisks = new QTableWidget(0, 3, strg);
    m_infoDisks->setObjectName(QStringLiteral("infoDisks"));
    m_infoDisks->setHorizontalHeaderLabels({QStringLiteral("Disk"), QStringLiteral("Used"), QStringLiteral("Size")});
    m_infoDisks->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_infoDisks->verticalHeader()->setVisible(false);
    m_infoDisks->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_infoDisks->setSelectionMode(QAbstractItemView::NoSelection);
    sl->addWidget(m_infoStorage);
    sl->addWidget(m_infoUsage);
    sl->addWidget(m_infoDisks, 1);
    v->addWidget(strg, 1);
    return page;
}

void SetupWindow::readInfo()
{
    if (!m_session || m_ended) return;
    // The two requests are independent: each answer fills its own group, and a failed one leaves
    // the values shown before.
    m_session->packet(CmdAppInfo, wire::setup::Payload().u32(InfoNet).data(), this,
                      [this](bool ok, const std::vector<uint8_t>& reply, const std::string&) {
                          NetStatus s;
                          if (ok && readNetStatus(reply, s)) showNetStatus(s);
                      });
    m_session->packet(CmdAppInfo, wire::setup::Payload().u32(InfoStorage).data(), this,
                      [this](bool ok, const std::vector<uint8_t>& reply, const std::string&) {
                          StorageStatus s;
                          if (ok && readStorage(reply, s)) showStorage(s);
                      });
}

void SetupWindow::showNetStatus(const NetStatus& s)
{
    m_infoMac->setText(s.mac.isEmpty() ? QStringLiteral("-") : s.mac);
    m_infoCounts->setText(
        QStringLiteral("%1 watching, %2 searching, %3 in setup").arg(s.live).arg(s.search).arg(s.setup));
    // Cleared first, since addItems() appends.
    m_infoClients->clear();
    m_infoClients->addItems(s.clients);
}

void SetupWindow::showStorage(const StorageStatus& s)
{
    // Keeps an odd reading within the bar's range.
    const double usage = std::clamp(s.usage, 0.0, 100.0);
    // Passing the strings in one arg() call replaces them in a single pass, so a percent sign with
    // a digit in the type text is not taken for a placeholder.
    m_infoStorage->setText(QStringLiteral("%1  \u2022  %2 of %3 used%4")
                               .arg(s.type, megabytes(s.usedMb), megabytes(s.totalMb),
                                    s.mirror ? QStringLiteral("  \u2022  mirrored") : QString()));
    // A usage of 42.37 sets the bar to 423 and is written as "42.4 %".
    m_infoUsage->setValue(int(usage * 10));
    m_infoUsage->setFormat(QStringLiteral("%1 %").arg(usage, 0, 'f', 1));
    // Also removes rows left over from an earlier answer with more disks.
    m_infoDisks->setRowCount(int(s.disks.size()));
    for (int i = 0; i < int(s.disks.size()); ++i) {
        const StorageDisk& d = s.disks[size_t(i)];
        // The table takes ownership of the new item and deletes the one it replaces.
        m_infoDisks->setItem(i, 0, new QTableWidgetItem(QStringLiteral("%1. %2").arg(i + 1).arg(d.text)));
        // A slot without a size shows a dash, as "0 MB" would read like a measured value.
        m_infoDisks->setItem(i, 1, new QTableWidgetItem(d.totalMb > 0 ? megabytes(d.usedMb) : QStringLiteral("-")));
        m_infoDisks->setItem(i, 2, new QTableWidgetItem(d.totalMb > 0 ? megabytes(d.totalMb) : QStringLiteral("-")));
    }
}

// ---- Configuration ----

QWidget* SetupWindow::makeConfigPage()
{
    auto* page = new QWidget(this);
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 0, 4, 0);
    v->addWidget(pageTitle(QStringLiteral("Configuration"), page));
    m_confNote = pageHint(QStringLiteral("The recorder's settings by section. Apply sends the edited copy; the "
                                         "recorder checks and applies it."),
                          page);
    v->addWidget(m_confNote);
    auto* h = new QHBoxLayout;
    m_confGroups = new QListWidget(page);
    m_confGroups->setObjectName(QStringLiteral("configGroups"));
    m_confGroups->setFixedWidth(150);
    m_confGroups->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_confStack = new QStackedWidget(page);
    h->addWidget(m_confGroups);
    h->addWidget(m_confStack, 1);
    v->addLayout(h, 1);
    // Connected while the list is still empty; buildConfigFields() adds the sections and selects
    // the first, which shows its page through this handler.
    QObject::connect(m_confGroups, &QListWidget::currentTextChanged, this,
                     [this](const QString& group) { showConfigGroup(group); });
    return page;
}

namespace
{

// What numbered keys of a section stand for ("id00", "pw00", ... of one user).
QString slotWord(const QString& group)
{
    if (group == QLatin1String("USER")) return QStringLiteral("User");
    if (group == QLatin1String("CAMERA") || group == QLatin1String("COLOR") || group == QLatin1String("MOTION") ||
        group == QLatin1String("PRIVATE") || group == QLatin1String("RECORD"))
        return QStringLiteral("Camera");
    return QStringLiteral("No.");
}

// Entries of a section in the order shown: keys without a number first, then by their two-digit number when more
// than one kind of key is numbered (the fields of one user together); the file's order otherwise.
std::vector<std::pair<int, const ConfText::Entry*>> shownOrder(const std::vector<const ConfText::Entry*>& entries)
{
    // Letters or underscores and then exactly two digits: "pw01" splits into "pw" and 1, while
    // "data100" does not match.
    static const QRegularExpression kNumbered(QStringLiteral("^([A-Za-z_]+)([0-9]{2})$"));
    std::vector<std::pair<int, const ConfText::Entry*>> out;
    QSet<QString> prefixes;
    for (const ConfText::Entry* e : entries) {
        const QRegularExpressionMatch m = kNumbered.match(e->key);
        if (m.hasMatch()) prefixes.insert(m.captured(1));
        // -1 marks a key without a number, which sorts it ahead of slot 0.
        out.emplace_back(m.hasMatch() ? m.captured(2).toInt() : -1, e);
    }
    // With a single kind of numbered key, grouping would put a heading over each row, so the
    // numbers are dropped and the file's order stays.
    if (prefixes.size() < 2) {
        for (auto& o : out) o.first = -1;
        return out;
    }
    // Stable, so fields of one slot keep the file's order: id00, id01, pw00, pw01 becomes id00,
    // pw00, id01, pw01.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

} // namespace

void SetupWindow::buildConfigFields()
{
    m_confGroups->clear();
    // removeWidget() does not delete the page, so each one is deleted here before the next is
    // taken.
    while (m_confStack->count() > 0) {
        QWidget* w = m_confStack->widget(0);
        m_confStack->removeWidget(w);
        delete w;
    }
    m_confPages.clear();
    // These pointers belong to the fields just deleted; colourChanged() would use them otherwise.
    m_confFields.clear();
    for (const QString& group : m_conf.groups()) {
        const auto entries = m_conf.entries(group);
        // A section without entries gets neither a page nor a row in the list.
        if (entries.empty()) continue;
        auto* scroll = new QScrollArea(m_confStack);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        // Created without a parent; setWidget() below hands it to the scroll area.
        auto* inner = new QWidget;
        inner->setObjectName(QStringLiteral("configInner"));
        auto* il = new QVBoxLayout(inner);
        il->setContentsMargins(0, 0, 8, 0);
        auto* box = new QGroupBox(group.isEmpty() ? QStringLiteral("General") : group, inner);
        il->addWidget(box);
        il->addStretch(1);
        auto* form = new QFormLayout(box);
        form->setLabelAlignment(Qt::AlignRight);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        int slot = -1;
        for (const auto& [number, e] : shownOrder(entries)) {
            // Starts a heading when the slot changes; number 0 of section USER reads "User 1".
            // Keys marked -1 get none.
            if (number >= 0 && number != slot) {
                slot = number;
                auto* heading = new QLabel(QStringLiteral("%1 %2").arg(slotWord(group)).arg(number + 1), box);
                heading->setObjectName(QStringLiteral("configSlot"));
                form->addRow(heading);
            }
            auto* edit = new QLineEdit(e->value, box);
            // The form "COLOR/data03" is also what colourChanged() looks up, so both must build it
            // alike.
            const QString id = group + QLatin1Char('/') + e->key;
            edit->setObjectName(QStringLiteral("conf:") + id);
            // Secret values are masked on screen, but the field still holds the real text.
            if (ConfText::isSecret(e->key)) {
                edit->setEchoMode(QLineEdit::Password);
                edit->setProperty("secret", true);
            }
            // textEdited comes from typing and not from setText(), so colourChanged() can update a
            // field without coming back here. The key is copied because the entry may be gone when
            // the handler runs.
            QObject::connect(edit, &QLineEdit::textEdited, this,
                             [this, edit, group, key = e->key](const QString& text) {
                                 // Refused text stays in the field with a red border, while m_conf
                                 // keeps the last accepted value, which is what Apply would send.
                                 if (!m_conf.set(group, key, text)) {
                                     edit->setStyleSheet(QStringLiteral("border: 1px solid #b3261e;"));
                                     setStatus(QStringLiteral("%1 cannot hold that text.").arg(key), true);
                                     return;
                                 }
                                 edit->setStyleSheet(QString());
                                 setDirty(true);
                                 // Moves the sliders to the typed values. They are set with
                                 // signals blocked, so no preview goes to the recorder.
                                 if (group == QLatin1String("COLOR")) showColourOf(m_colourCamera);
                             });
            form->addRow(e->key, edit);
            m_confFields[id] = edit;
        }
        scroll->setWidget(inner);
        m_confPages[group] = m_confStack->addWidget(scroll);
        m_confGroups->addItem(group.isEmpty() ? QStringLiteral("General") : group);
    }
    // Selecting a row shows its page through the list's signal.
    if (m_confGroups->count() > 0) m_confGroups->setCurrentRow(0);
}

void SetupWindow::showConfigGroup(const QString& group)
{
    // "General" is the label of the section without a name, so it is turned back into the empty
    // key that m_confPages uses.
    const auto it = m_confPages.find(group == QLatin1String("General") ? QString() : group);
    if (it != m_confPages.end()) m_confStack->setCurrentIndex(it->second);
}

} // namespace vessk
