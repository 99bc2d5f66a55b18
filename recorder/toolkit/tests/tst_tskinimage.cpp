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
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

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

// Every picture as Qt's own reader decodes the file whole, premultiplied as a pixmap holds it.
void expectQtPictures(TRes& res, const QString& file)
{
    const QImage whole = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(whole.isNull());
    for (int id = TRes::FirstImage; id <= TRes::LastImage; ++id) {
        const QImage got = res.pixmap(id)->toImage();
        const QImage want = whole.copy(TRes::atlasRect(id));
        ASSERT_EQ(got.convertToFormat(QImage::Format_ARGB32_Premultiplied), want) << id;
        // a picture without transparent pixels is held without alpha
        EXPECT_EQ(got.hasAlphaChannel(), transparent(want)) << id;
    }
}

class TSkinImageTest : public SandboxTest
{
};

} // namespace

TEST(TSkinImage, BandedSkinGivesThePicturesOfAWholeDecode)
{
    TRes res;
    ASSERT_EQ(res.load(QStringLiteral(DVR_SKIN_PNG)), 1);
    expectQtPictures(res, QStringLiteral(DVR_SKIN_PNG));
}

// The first bands are decoded ahead while the program starts; the backgrounds of later screens wait until asked.
TEST(TSkinImage, DecodesOnlyTheBandsOfThePicturesAskedFor)
{
    TSkinImage skin;
    ASSERT_TRUE(skin.open(QStringLiteral(DVR_SKIN_PNG), atlas()));
    const qint64 whole = qint64(skin.size().width()) * skin.size().height() * 4;
    EXPECT_EQ(skin.view(TRes::atlasRect(19)).size(), TRes::atlasRect(19).size());
    EXPECT_GT(skin.decodedBytes(), 0);
    const QRect search = TRes::atlasRect(144);
    EXPECT_LT(skin.decodedBytes(), qint64(search.width()) * search.height() * 4);
    EXPECT_EQ(skin.view(search).size(), search.size());
    EXPECT_GE(skin.decodedBytes(), qint64(search.width()) * search.height() * 4);
    // the whole image never is
    EXPECT_LT(skin.decodedBytes(), whole / 2);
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
    EXPECT_GE(later.decodedBytes() - before, qint64(page.width()) * page.height() * 4);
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
        if (c.samePictures) expectQtPictures(res, QStringLiteral(DVR_SKIN_PNG));
    }
}
