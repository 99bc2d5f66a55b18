#pragma once

#include "toolkit/tvkeypad.h"

#include <QRect>
#include <QString>

class QTextCodec;
struct _HangulInputContext;

// The full on-screen keyboard (window id 2, g_obj slot 4): lower case, upper case and, while the interface language
// is Korean, Hangul jamo composed by libhangul's two-set layout. Borrowed by other windows, which preset it,
// connect sg_reply and show it; it hides itself and answers once. Application-modal. GUI thread.
class TVKeyboard : public TVKeyPad
{
    Q_OBJECT
public:
    enum { Cols = 14, KoreanLanguage = 8 };
    enum Mode { Mode_Lower = 0, Mode_Upper = 1, Mode_Hangul = 2 };

    TVKeyboard(QWidget* parent, int id, const QSize& size);
    ~TVKeyboard() override;

    void createKeys();
    void setMaxLength(int length);
    void setPasswordMode(int on);
    void setMacMode(int on) { m_macMode = on ? 1 : 0; }

    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;

    // Position 0-15 of the interface language of the edit settings; 2 (English) when it is unknown.
    static int languageIndex();
    bool koreanOffered() const;
    // The text of a key as drawn in the current language.
    QString captionText(const VKeyEntry& key) const;
    QRect keyRect(int row, int col) const { return m_keys[row][col].rect(); }
    // Loads the captions of m_mode into the key records.
    void loadCaptions();

    int m_mode = Mode_Lower;
    VKeyEntry m_keys[Rows][Cols];
    int m_macMode = 0;
    QString m_base; // the entry text before the syllable under composition
    QTextCodec* codec_kor = nullptr;

public slots:
    void sl_keynotify(int state, int code) override;

protected:
    const VKeyEntry& keyAt(int row, int col) const override { return m_keys[row][col]; }
    int keyColumns() const override { return Cols; }
    QPoint digitFocus(int digit) const override;
    void pressFocused(QWidget* w) override;
    void keyClicked(const VKeyEntry& key) override;

private:
    QString captionText(const VKeyEntry& key, bool korean) const;
    void typeKey(int row, int col);
    void composeKey(int row, int col);

    _HangulInputContext* m_hic = nullptr;
};
