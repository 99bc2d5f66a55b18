#include "toolkit/tres.h"
#include "toolkit/tskinimage.h"

#include "msgcapture.h"
#include "sandbox.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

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
