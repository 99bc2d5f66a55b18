/*
 * Looks up the control's texts by id in one table with a column for each language. loadString()
 * passes the system locale's language to tableString(), which takes English for anything but
 * French or Korean. An unknown id and an empty cell both give a null QString.
 */
#include "axctrl/axstrings.h"

#include "axctrl/axctrlids.h"

namespace oxwyn
{
namespace
{

struct Row {
    unsigned id;
    const char* english;
    const char* french;
    const char* korean;
};

// UTF-8; a null text: the id is not in that table
const Row kRows[] = {
    {IDS_OXWYN, "Oxwyn Control", "Contrôle Oxwyn", "Oxwyn 컨트롤"},
    {IDS_OXWYN_PPG, "Oxwyn Property Page", "Page de propriétés Oxwyn", "Oxwyn 속성 페이지"},
    {IDS_OXWYN_PPG_CAPTION, "Common", "Général", "일반"},
    {IDS_LOGIN_CAPTION, "Login", "Connexion", "로그인"},
    {IDS_LOGIN_ID, "ID", "ID", "아이디"},
    {IDS_LOGIN_PASSWORD, "Password", "Mot de passe", "비밀번호"},
    {IDS_LOGIN_OK, "OK", "OK", "확인"},
    {IDS_LOGIN_CANCEL, "Cancel", "Annuler", "취소"},
    {IDS_CONNECT_FAILED, "Connect failed.", "Échec de la connexion.", "연결에 실패했습니다."},
    {IDS_DVR, nullptr, nullptr, "DVR"},
};

} // namespace

QString tableString(QLocale::Language language, unsigned id)
{
    for (const Row& r : kRows) {
        if (r.id != id) continue;
        // IDS_DVR has Korean text only, so an English or French lookup finds its row but still
        // returns a null QString, with no fall back to another column.
        const char* text = language == QLocale::French ? r.french : language == QLocale::Korean ? r.korean : r.english;
        return text ? QString::fromUtf8(text) : QString();
    }
    return QString();
}

QString loadString(unsigned id)
{
    return tableString(QLocale::system().language(), id);
}

} // namespace oxwyn
