#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The skin image, held once. A skin written with a band index (skin/skinbands.h) is decoded a band at a time, only
// where a picture is asked for, straight into one buffer where each picture lies on its own rows in the smallest
// format that keeps its look (indexed into its palette, 24-bit without transparency, else premultiplied ARGB); the
// bands of what a start needs are decoded ahead by a few threads of its own while the program starts. Any other
// picture file is decoded whole, once. Views may outlive this object (the buffer goes with its last view); they are
// read-only. GUI thread.
class TSkinImage
{
public:
    TSkinImage() = default;
    TSkinImage(const TSkinImage&) = delete;
    TSkinImage& operator=(const TSkinImage&) = delete;
    ~TSkinImage();

    // Reads the file. `pictures` are the areas views will be asked for: a banded skin decodes and holds only those.
    // False when the file is no picture.
    bool open(const QString& path, const std::vector<QRect>& pictures);
    bool isNull() const { return m_size.isEmpty(); }
    QSize size() const { return m_size; }
    // The format of the image as a whole (what the picture file gives a pixmap).
    QImage::Format format() const { return m_format; }
    // A view of rect, decoded first where needed. In a banded skin rect lies in one of the pictures and the view is
    // in that picture's format (a null image elsewhere); in a file decoded whole, without alpha when no pixel of it
    // is transparent.
    QImage view(const QRect& rect);
    // The same view, decoding nothing: its pixels are there only once decoded() says so (a later view() or decode()
    // of the same area fills them in place).
    QImage pendingView(const QRect& rect);
    bool decoded(const QRect& rect) const;
    void decode(const QRect& rect);
    // A file decoded whole without alpha (RGB32 or RGB16): pure white becomes near-white, so that no pixel is
    // exactly white. The count of changed RGB32 pixels.
    int replaceWhite();
    // Bytes of the image decoded so far.
    qint64 decodedBytes() const;
    // rect of an image as an image that shares its pixels and keeps them alive (a copy for less than a byte a pixel).
    static QImage subView(const QImage& image, const QRect& rect);

private:
    struct Buffer;
    struct Picture {
        QRect rect;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        int stride = 0;
        size_t offset = 0;     // of its first row in the buffer
        QVector<QRgb> palette; // ascending, when indexed
    };
    bool openBanded(const QByteArray& file, const std::vector<QRect>& pictures);
    bool readPictures(const uchar* table, const uchar* end, const std::vector<QRect>& pictures);
    bool openWhole(const QString& path);
    void decodeRows(int top, int bottom);
    bool decodeBand(int band);
    const Picture* pictureOf(const QRect& rect) const;
    QImage makeView(const QRect& rect, bool dropAlpha);
    // Takes a band that nobody decodes yet and decodes it; false when it was taken already.
    bool claim(int band);
    void startAhead(int rows);
    void stopAhead();

    QSize m_size;
    QImage::Format m_format = QImage::Format_Invalid;
    Buffer* m_buffer = nullptr; // shared with the views
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0; // of a file decoded whole
    // banded file
    QByteArray m_file;
    const uchar* m_stream = nullptr; // the joined IDAT data
    qsizetype m_streamSize = 0;
    QByteArray m_joined; // only when the data came in several IDAT chunks
    int m_bandRows = 0;
    std::vector<quint32> m_bandStart;
    enum BandState { Todo, Busy, Done };
    std::unique_ptr<std::atomic<int>[]> m_bandState;
    int m_bands = 0;
    std::mutex m_doneMutex; // with m_bandDone: a band turned Done
    std::condition_variable m_bandDone;
    std::vector<std::thread> m_ahead; // decoding the first bands ahead
    std::atomic<int> m_nextAhead{0};
    int m_aheadBands = 0;
    std::atomic<bool> m_stop{false};
    std::vector<Picture> m_pictures;              // top to bottom, as they lie in the buffer
    std::vector<std::vector<int>> m_bandPictures; // the pictures with rows in each band
};
