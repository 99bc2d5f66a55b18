#pragma once

#include "toolkit/tdefwnd.h"

#include <QRect>
#include <QString>

#include <memory>

class QIcon;
class QLabel;
class TButton;
class TCombo;
class TListView;
struct FileListInfo;
struct FileListPage;

// The file chooser (window id 4, g_obj slot 6): one file of a folder on the backup medium, a page of names at a
// time. It asks its owner for the listing and the pages with sg_request; the owner answers through initListview
// and readListview. It hides itself and answers sg_reply(name) on OK only. Application-modal. GUI thread.
class TFileWnd : public TDefWnd
{
    Q_OBJECT
public:
    // What sg_request asks: the listing of stPath with stFilter, val1 lines a page; page val1 of it.
    enum Request { Req_List = 2, Req_Page = 3 };

    TFileWnd(QWidget* parent, int id, const QSize& size);
    ~TFileWnd() override;

    void init(QPixmap* background = nullptr) override;
    void setPath(const QString& path, const QString& filter);
    void setTitle(const QString& title) { m_title = title; }
    void initListview(const FileListInfo* info);
    void readListview(const FileListPage* page);

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtPaint(QPaintEvent* e) override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;

    QWidget* m_keyFocus = nullptr;
    TButton* m_btnOk = nullptr;
    TButton* m_btnCancel = nullptr;
    QLabel* m_fileName = nullptr;
    TCombo* m_device = nullptr;
    QRect m_titleRect;
    QRect m_deviceRect;
    QRect m_nameRect;
    KeymapEntry m_keymap[4];
    TListView* m_list = nullptr;
    QString m_title;
    int m_pages = 0;
    int m_fileCount = 0;
    int m_curPage = -1;
    int m_lines = 0;
    QString m_path;
    QString m_filter;

signals:
    void sg_request(int type, int val1, QString stPath, QString stFilter);
    void sg_reply(QString strtxt);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_fromlist(int id, int page);
    void sl_clickedList(int value);

private:
    void linkKeymap();

    std::unique_ptr<QIcon> m_icon;
};
