#include "setup/tsetupstandins.h"

#include "app/tstring.h"
#include "dvr/dvrrecords.h"
#include "dvr/jobrecords.h"
#include "dvr/setupacts.h"
#include "setup/setuppages.h"
#include "toolkit/tres.h"

#include <QPainter>

TSetupStandin::TSetupStandin(QWidget* frame, int id, const QSize& size) : TSetupPage(frame, id, size) {}

void TSetupStandin::answer(int type, void*)
{
    m_answers.push_back(type);
}

void TSetupStandin::evtPaint(QPaintEvent* e)
{
    TSetupPage::evtPaint(e);
    QPainter p(this);
    p.setPen(TRes::themeColor(5));
    const SetupPageInfo* row = info();
    p.drawText(QRect(0, 0, width(), 40), Qt::AlignCenter, row ? TString::uiText(row->caption) : QString());
}

void TSetupSlog::setPages(const PageCounts*) {}
void TSetupSlog::fillList(const LogPageInfo*) {}
void TSetupSlog::openExtSd() {}
void TSetupSlog::askExportName(const void*) {}

void TSetupSlog::answer(int type, void* data)
{
    TSetupStandin::answer(type, data);
    switch (type) {
    case Act_LogInit:
    case Act_LogRefresh:
        setPages(static_cast<const PageCounts*>(data));
        break;
    case Act_LogPage:
        fillList(static_cast<const LogPageInfo*>(data));
        break;
    case Act_DetectExtSd:
        openExtSd();
        break;
    case Act_OpenExtSd:
        askExportName(data);
        break;
    default:
        break;
    }
}

void TSetupConfig::openExtSd(const void*) {}
void TSetupConfig::chooseFile(const void*) {}

void TSetupConfig::answer(int type, void* data)
{
    TSetupStandin::answer(type, data);
    if (type == Act_DetectExtSd) openExtSd(data);
    if (type == Act_OpenExtSd) chooseFile(data);
}
