#pragma once

// Setup page 35: the recorder's event log as a paged list of numbered lines, newest page first, fetched page by page
// from the main window (70-72), and the export of the whole log as a text file to a USB stick (74, 75, then 73 with
// the typed name). Edits no settings: no Default and no Apply. GUI thread.

#include "setup/tsetuppage.h"

class TButton;
class TListView;
struct PageCounts;
struct LogPageInfo;

class TSetupSlog : public TSetupPage
{
    Q_OBJECT
public:
    enum { BtnRefresh = 0, BtnExport = 1, NameBytes = 256 };

    TSetupSlog(QWidget* frame, int id, const QSize& size);

    void init(QPixmap* background) override;
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void answer(int type, void* data) override;

    // Replies 70 and 71: the record and page counts; asks the newest page. Null is ignored.
    void setPages(const PageCounts* counts);
    // Reply 72: one page of lines, numbered from the oldest record. Read within its 100 lines, the list's capacity
    // and 64-byte texts. Null is ignored.
    void fillList(const LogPageInfo* page);
    // Reply 74: a stick was found; asks to mount it.
    void openExtSd();
    // Reply 75: the stick is mounted; the name keyboard opens with the time of now.
    void askExportName(const void* data);
    // The line text of record `number` (1 the oldest).
    static QString lineText(int number, const QString& when, const QString& event);

    TListView* m_list = nullptr;
    TButton* m_refresh = nullptr;
    TButton* m_export = nullptr;
    int m_linesPerPage = 0;
    int m_count = 0;
    int m_pages = 0;
    int m_page = -1;
    char m_fileName[NameBytes] = {};

public slots:
    void sl_btnclicked(int id, int state) override;
    void sl_fromlist(int button, int page);
    void sl_reply(int idx, QString text);

protected:
    void build() override;
    void load() override {}
    void retranslate() override;
    void adjustKeymap() override;

private:
    void resetPaging();
    bool m_naming = false;
    QWidget* m_enterTarget = nullptr;
};
