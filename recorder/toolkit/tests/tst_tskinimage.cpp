#include "toolkit/tbutton.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tres.h"
#include "toolkit/tskinimage.h"

#include "app/gobj.h"

#include "msgcapture.h"
#include "sandbox.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <zlib.h>

namespace
{

QByteArray skinFile()
{
    QFile f(QStringLiteral(DVR_SKIN_PNG));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<QRect> atlas()
{
    std::vector<QRect> rects;
    for (int id = TRes::FirstImage; id <= TRes::LastImage; ++id) rects.push_back(TRes::atlasRect(id));
    return rects;
}

bool transparent(const QImage& img)
{
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255) return true;
    return false;
}

// The smallest format that holds a picture as it is.
QImage::Format smallestFormat(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width() && colours.size() <= 256; ++x) colours.insert(argb.pixel(x, y));
    if (colours.size() <= 256) return QImage::Format_Indexed8;
    return transparent(argb) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB888;
}

// Every picture as Qt's own reader decodes the file whole, premultiplied as a pixmap holds it; from a banded skin,
// each in the smallest format that keeps it.
void expectQtPictures(TRes& res, const QString& file, bool banded)
{
    const QImage whole = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(whole.isNull());
    for (int id = TRes::FirstImage; id <= TRes::LastImage; ++id) {
        const QImage got = res.pixmap(id)->toImage();
        const QImage want = whole.copy(TRes::atlasRect(id));
        ASSERT_EQ(got.convertToFormat(QImage::Format_ARGB32_Premultiplied), want) << id;
        // a picture without transparent pixels is held without alpha
        EXPECT_EQ(got.hasAlphaChannel(), transparent(want)) << id;
        if (banded) {
            EXPECT_EQ(got.format(), smallestFormat(want)) << id;
        }
    }
}

// The band index chunk's data, from its length field on; the index of its picture table in it.
int pictureTable(const QByteArray& file, int chunk)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData()) + chunk + 4;
    return 16 + 4 * int(qFromBigEndian<quint32>(data + 8));
}

// Offset (in the chunk's data) of picture n's palette.
int paletteOf(const QByteArray& file, int chunk, int n)
{
    const auto* data = reinterpret_cast<const uchar*>(file.constData()) + chunk + 4;
    int at = pictureTable(file, chunk) + 4;
    for (int i = 0; i < n; ++i) at += 11 + 4 * qFromBigEndian<quint16>(data + at + 9);
    return at + 11;
}

void fixChunkCrc(QByteArray& file, int chunk)
{
    const quint32 len = qFromBigEndian<quint32>(file.constData() + chunk - 4);
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(file.constData() + chunk), len + 4));
    qToBigEndian(crc, file.data() + chunk + 4 + len);
}

class TSkinImageTest : public SandboxTest
{
};

} // namespace

TEST(TSkinImage, BandedSkinGivesThePicturesOfAWholeDecode)
{
    TRes res;
    ASSERT_EQ(res.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    expectQtPictures(res, QStringLiteral(DVR_SKIN_PNG), true);
}

// The first bands are decoded ahead while the program starts; the backgrounds of later screens wait until asked.
TEST(TSkinImage, DecodesOnlyTheBandsOfThePicturesAskedFor)
{
    TSkinImage skin;
    ASSERT_TRUE(skin.open(QStringLiteral(DVR_SKIN_PNG), atlas()));
    const qint64 whole = qint64(skin.size().width()) * skin.size().height() * 4;
    EXPECT_EQ(skin.view(TRes::atlasRect(19)).size(), TRes::atlasRect(19).size());
    const qint64 before = skin.decodedBytes();
    EXPECT_GT(before, 0);
    const QRect search = TRes::atlasRect(144);
    const QImage searchView = skin.view(search);
    EXPECT_EQ(searchView.size(), search.size());
    const qint64 searchBytes = qint64(search.width()) * search.height() * searchView.depth() / 8;
    EXPECT_LT(before, searchBytes);
    EXPECT_GE(skin.decodedBytes() - before, searchBytes);
    // the whole image never is
    EXPECT_LT(skin.decodedBytes(), whole / 2);
    // nor anything outside the pictures
    EXPECT_TRUE(skin.view(QRect(search.topLeft() - QPoint(0, 1), search.size())).isNull());
}

// An area the file's picture table does not list is held as it decodes, premultiplied.
TEST(TSkinImage, AnAreaTheTableDoesNotListIsHeldPremultiplied)
{
    const QRect part = TRes::atlasRect(19).adjusted(2, 2, -40, -2);
    TSkinImage skin;
    ASSERT_TRUE(skin.open(QStringLiteral(DVR_SKIN_PNG), {part}));
    const QImage view = skin.view(part);
    EXPECT_EQ(view.format(), QImage::Format_ARGB32_Premultiplied);
    const QImage whole = QImage(QStringLiteral(DVR_SKIN_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(view, whole.copy(part));
}

TEST(TSkinImage, PendingViewsAreFilledInPlaceWhenDecoded)
{
    TSkinImage skin;
    ASSERT_TRUE(skin.open(QStringLiteral(DVR_SKIN_PNG), atlas()));
    const QRect page = TRes::atlasRect(62);
    const QImage pending = skin.pendingView(page);
    EXPECT_EQ(pending.size(), page.size());
    EXPECT_FALSE(skin.decoded(page));
    skin.decode(page);
    EXPECT_TRUE(skin.decoded(page));
    const QImage whole = QImage(QStringLiteral(DVR_SKIN_PNG)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(pending.convertToFormat(QImage::Format_ARGB32_Premultiplied), whole.copy(page));
}

namespace
{

// A window that draws its background, as the toolkit's windows do.
class BackgroundWnd : public TDefWnd
{
public:
    BackgroundWnd(QPixmap* background, const QSize& size) : TDefWnd(nullptr, 0, size) { m_background = background; }
    void evtPaint(QPaintEvent*) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, *m_background);
    }
};

} // namespace

// Pictures of windows not shown yet are decoded when first drawn: by the window for its background, by the button
// for its icon; until then they are sized but cost no decoding. On screen they look as pictures decoded at once.
TEST(TSkinImage, LaterPicturesAreDecodedWhenFirstDrawn)
{
    TRes now, later;
    ASSERT_EQ(now.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    ASSERT_EQ(later.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    g_obj.res = &later;
    const QRect page = TRes::atlasRect(62), frame = TRes::atlasRect(60);
    const QSize face(frame.width() / 4, frame.height());
    QPixmap* background = later.laterPixmap(62);
    std::unique_ptr<QIcon> icon(TRes::makeIcon(later.laterPixmap(60), 4, 0));
    std::unique_ptr<QIcon> nowIcon(TRes::makeIcon(now.pixmap(60), 4, 0));
    EXPECT_EQ(background->size(), page.size());
    EXPECT_EQ(icon->actualSize(QSize(1000, 1000)), face);
    const qint64 before = later.decodedBytes();

    BackgroundWnd wnd(background, page.size()), nowWnd(now.pixmap(62), page.size());
    EXPECT_EQ(wnd.grab().toImage(), nowWnd.grab().toImage());
    EXPECT_GE(later.decodedBytes() - before, qint64(page.width()) * page.height() * background->depth() / 8);
    // the same object as pixmap() gives, now decoded
    EXPECT_EQ(later.pixmap(62), background);

    TButton button(nullptr, icon.get(), QString(), 0, Qt::white, 1),
        nowButton(nullptr, nowIcon.get(), QString(), 0, Qt::white, 1);
    button.resize(face);
    nowButton.resize(face);
    EXPECT_EQ(button.grab().toImage(), nowButton.grab().toImage());
    g_obj.res = nullptr;
}

TEST(TSkinImage, ViewsOutliveTheSkin)
{
    QImage view;
    QRgb at = 0;
    {
        TSkinImage skin;
        ASSERT_TRUE(skin.open(QStringLiteral(DVR_SKIN_PNG), atlas()));
        view = skin.view(TRes::atlasRect(23));
        at = view.pixel(100, 16);
    }
    EXPECT_EQ(view.pixel(100, 16), at);
}

TEST_F(TSkinImageTest, DamagedFilesNeverCrashAndABadIndexFallsBackToAWholeDecode)
{
    const QByteArray good = skinFile();
    ASSERT_FALSE(good.isEmpty());
    const int index = good.indexOf("skIx");
    const int data = good.indexOf("IDAT");
    ASSERT_GT(index, 0);
    ASSERT_GT(data, 0);
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> damage;
        bool samePictures; // the file still reads whole as it did
    };
    const Case cases[] = {
        {"IndexCrc", [&](QByteArray& f) { f[index + 20] = char(f[index + 20] ^ 0x55); }, true},
        {"IndexChunkRenamed", [&](QByteArray& f) { f[index] = 'x'; }, true},
        {"BandDataScrambled",
         [&](QByteArray& f) {
             for (int i = data + 2000; i < data + 2400; ++i) f[i] = char(i * 7);
         },
         false},
        {"Truncated", [&](QByteArray& f) { f.truncate(f.size() / 2); }, false},
        {"PaletteOutOfOrder",
         [&](QByteArray& f) {
             const int at = index + 4 + paletteOf(f, index, 0);
             const QByteArray first = f.mid(at, 4);
             f.replace(at, 4, f.mid(at + 4, 4));
             f.replace(at + 4, 4, first);
             fixChunkCrc(f, index);
         },
         true},
        {"PaletteMissesAColour",
         [&](QByteArray& f) {
             // the one colour of a one-colour picture
             const int at = index + 4 + paletteOf(f, index, 1);
             f[at + 3] = char(f[at + 3] - 1);
             fixChunkCrc(f, index);
         },
         false},
    };
    for (const Case& c : cases) {
        QByteArray bytes = good;
        c.damage(bytes);
        const QString path = rootPath(QStringLiteral("/dvr/") + QLatin1String(c.name) + QStringLiteral(".png"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        MsgCapture quiet;
        TRes res;
        EXPECT_EQ(res.load(path), 1) << c.name;
        for (int id = TRes::FirstImage; id <= TRes::LastImage; ++id) ASSERT_NE(res.pixmap(id), nullptr);
        if (c.samePictures) expectQtPictures(res, QStringLiteral(DVR_SKIN_PNG), false);
    }
}
