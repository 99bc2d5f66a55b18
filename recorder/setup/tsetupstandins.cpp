/*
 * Paints the page's caption centred in the top 40 pixels and notes the type of each reply in order
 * of arrival, leaving its data unread.
 */
#include "setup/tsetupstandins.h"

#include "app/tstring.h"
#include "dvr/dvrrecords.h"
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
    // A page without a table row gets an empty caption.
    const SetupPageInfo* row = info();
    p.drawText(QRect(0, 0, width(), 40), Qt::AlignCenter, row ? TString::uiText(row->caption) : QString());
}
