// The control file's module: registration into the registry file, the class factories, the string tables, the
// log-in dialog and the property page.
#include "axctrl/axctrlids.h"
#include "axctrl/axstrings.h"
#include "axctrl/cdlglogin.h"
#include "axctrl/coxwynproppage.h"
#include "axctrl/oxwynexports.h"
#include "axctrl/oxwynmodule.h"
#include "pcsandbox.h"
#include "win/registry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

namespace
{

using oxwyn::CATID_SafeForInitializing;
using oxwyn::CATID_SafeForScripting;
using oxwyn::CLSID_OxwynCtrl;
using oxwyn::CLSID_OxwynPropPage;

std::u16string clsidKey(const CLSID& id)
{
    return u"CLSID\\" + win::guidText(id);
}

// every key of the file that names one of the module's classes or ProgIDs
QStringList classKeys(const win::Registry& r)
{
    // Matching ignores case, so an id written in another case is found too. A key that holds two
    // of the ids is listed twice, which is harmless where the list is expected to be empty.
    QStringList out;
    const QString ids[] = {QString::fromStdU16String(win::guidText(CLSID_OxwynCtrl)),
                           QString::fromStdU16String(win::guidText(CLSID_OxwynPropPage)),
                           QString::fromStdU16String(oxwyn::kCtrlProgId),
                           QString::fromStdU16String(oxwyn::kPropPageProgId)};
    for (const std::u16string& k : r.keys()) {
        const QString key = QString::fromStdU16String(k);
        for (const QString& id : ids)
            if (key.contains(id, Qt::CaseInsensitive)) out << key;
    }
    return out;
}

// An instance only has to exist while the module registers: the test never hands it over, so the
// base class makes it known to the module. Its refusal in both directions lets one object serve
// for registering and unregistering.
class FailingFactory : public oxwyn::COleObjectFactory
{
public:
    FailingFactory() : COleObjectFactory(GUID{0x1, 0x2, 0x3, {4, 5, 6, 7, 8, 9, 10, 11}}) {}
    bool updateRegistry(bool, win::Registry&) override { return false; }

protected:
    IUnknown* createObject() override { return nullptr; }
};

using ModuleTest = PcSandbox;

} // namespace

// All checks go through a Registry loaded from the file, so they see what was really saved and not
// what the module holds in memory.
TEST_F(ModuleTest, RegisterWritesTheRecordsAndUnregisterRemovesTheClasses)
{
    ASSERT_EQ(DllRegisterServer(), S_OK);
    win::Registry r;
    ASSERT_TRUE(r.load());
    EXPECT_EQ(QString::fromStdU16String(r.file()), homePath() + QStringLiteral("/.config/Oxwyn/registry.ini"));
    const std::u16string ctrl = clsidKey(CLSID_OxwynCtrl);
    EXPECT_EQ(r.value(ctrl, u""), u"Oxwyn Control");
    // Class and ProgID must point at each other: the class key names the ProgID, and the ProgID's
    // CLSID key leads back to the class. Hosts may start from either side.
    EXPECT_EQ(r.value(ctrl + u"\\ProgID", u""), u"OXWYN.OxwynCtrl.1");
    EXPECT_EQ(r.value(u"OXWYN.OxwynCtrl.1\\CLSID", u""), u"{CD72A6B6-C53B-4021-8136-EA703868CCDA}");
    EXPECT_EQ(r.value(ctrl + u"\\InprocServer32", u""), modulePath(QStringLiteral("Oxwyn.so")));
    EXPECT_EQ(r.value(ctrl + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    EXPECT_EQ(r.value(ctrl + u"\\MiscStatus\\1", u""), u"131473");
    EXPECT_EQ(r.value(ctrl + u"\\TypeLib", u""), u"{3065E888-5F23-497B-B044-1D17FFD35EA9}");
    EXPECT_EQ(r.value(u"TypeLib\\{3065E888-5F23-497B-B044-1D17FFD35EA9}\\1.0", u""), u"OxwynLib");
    EXPECT_EQ(r.value(u"Interface\\{EA95738F-4941-431B-9005-5761189E5CBD}", u""), u"_DOxwyn");
    EXPECT_EQ(r.value(clsidKey(CLSID_OxwynPropPage), u""), u"Oxwyn Property Page");
    // A category takes two records: a key under the class that claims it, and a description under
    // the category's own key. The first goes with the class; the second outlives it, as the checks
    // after unregistering show.
    for (const GUID& cat : {CATID_SafeForScripting, CATID_SafeForInitializing}) {
        EXPECT_TRUE(r.hasKey(ctrl + u"\\Implemented Categories\\" + win::guidText(cat)));
        EXPECT_FALSE(r.value(u"Component Categories\\" + win::guidText(cat), u"409").empty());
    }
    EXPECT_EQ(r.value(u"Component Categories\\" + win::guidText(CATID_SafeForScripting), u"409"),
              u"Controls that are safely scriptable");
    // the file and its folder are the user's alone
    const QFileInfo file(QString::fromStdU16String(r.file()));
    // In Qt's permission flags 0x0070 are the group's bits and 0x0007 everybody else's, so the
    // mask proves that neither has read, write or execute rights.
    EXPECT_EQ(file.permissions() & 0x0077, 0);
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & 0x0077, 0);

    ASSERT_EQ(DllUnregisterServer(), S_OK);
    // The same object is loaded a second time, so load must replace the old contents; if it merged
    // them, the removed classes would still be found.
    ASSERT_TRUE(r.load());
    EXPECT_EQ(classKeys(r), QStringList());
    EXPECT_FALSE(r.hasKey(u"TypeLib\\{3065E888-5F23-497B-B044-1D17FFD35EA9}"));
    // the categories themselves stay registered
    EXPECT_TRUE(r.hasKey(u"Component Categories\\" + win::guidText(CATID_SafeForScripting)));
    // nothing left to unregister
    EXPECT_EQ(DllUnregisterServer(), SELFREG_E_TYPELIB);
}

// A factory that refuses and a file that cannot be written give different results, 0x80040201 and
// 0x80040200, so the caller can tell which part failed.
TEST_F(ModuleTest, RegistrationFailuresGiveTheirResults)
{
    {
        // The inner block ends the factory's life before the next case; left alive, its refusal
        // could hide the result of the unwritable file.
        FailingFactory failing;
        EXPECT_EQ(static_cast<uint32_t>(DllRegisterServer()), 0x80040201u);
        EXPECT_EQ(static_cast<uint32_t>(DllUnregisterServer()), 0x80040201u);
    }
    // a registry that cannot be written
    const QString file = QString::fromStdU16String(win::registryFile());
    // A folder in the file's place stops the write even for a user whom file permissions do not
    // hold back. The file must go first, because mkpath cannot make a folder where a file lies.
    QFile::remove(file);
    ASSERT_TRUE(QDir().mkpath(file));
    EXPECT_EQ(static_cast<uint32_t>(DllRegisterServer()), 0x80040200u);
}

// Keys and value names are found in any case after the reload: "a\b" reads what "A\B" stored, and
// "X=Y" what "x=y" stored.
TEST_F(ModuleTest, RegistryFileKeepsKeysAndValuesThroughAReload)
{
    win::Registry r;
    r.setValue(u"A\\B", u"", u"default");
    // The "=" in the name, the line break and the backslash could all be mistaken for the file's
    // own syntax, so they only come back whole if saving escapes them.
    r.setValue(u"A\\B", u"x=y", u"line\nbreak \\ end");
    // Only the deepest key is created; its parent "A\C" must then exist as well, which is what
    // hasKey and removeTree rely on below.
    r.createKey(u"A\\C\\D");
    ASSERT_TRUE(r.save());
    win::Registry again;
    ASSERT_TRUE(again.load());
    EXPECT_EQ(again.value(u"a\\b", u""), u"default");
    EXPECT_EQ(again.value(u"A\\B", u"X=Y"), u"line\nbreak \\ end");
    EXPECT_TRUE(again.hasKey(u"A\\C"));
    // Removing "A\C" takes "A\C\D" with it but leaves the sibling "A\B". A second removal finds
    // nothing and returns false.
    EXPECT_TRUE(again.removeTree(u"A\\C"));
    EXPECT_FALSE(again.hasKey(u"A\\C\\D"));
    EXPECT_TRUE(again.hasKey(u"A\\B"));
    EXPECT_FALSE(again.removeTree(u"A\\C"));
}

// Follows the module's count of living things: a held factory gives S_FALSE, a released factory
// with a living object still S_FALSE, and only the release of the last object S_OK. One missed
// Release in this test would break the later S_OK checks.
TEST_F(ModuleTest, ClassObjectsAndUnloading)
{
    void* object = nullptr;
    const CLSID unknown{0x9, 0, 0, {}};
    EXPECT_EQ(DllGetClassObject(&unknown, &IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    // The out pointer has to be null after a failure, so a caller that ignores the result does not
    // use a stale pointer.
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);

    IClassFactory* factory = nullptr;
    ASSERT_EQ(DllGetClassObject(&CLSID_OxwynCtrl, &IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    IDispatch* dispatch = nullptr;
    // Any outer object that is not null has to be refused; the factory is used because it is at
    // hand.
    IUnknown* outer = factory;
    EXPECT_EQ(factory->CreateInstance(outer, IID_IDispatch, reinterpret_cast<void**>(&dispatch)),
              CLASS_E_NOAGGREGATION);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
    factory->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE) << "an object lives";

    DISPID id = 0;
    ASSERT_EQ(dispatch->GetIDsOfNames(u"ServerType", &id), S_OK);
    // The number itself is checked, not just the lookup, because callers may store it and invoke
    // by 13 without asking for the name, as the Invoke below does.
    EXPECT_EQ(id, 13);
    EXPECT_EQ(dispatch->GetIDsOfNames(u"Nothing", &id), DISP_E_UNKNOWNNAME);
    VARIANT ret;
    VariantInit(&ret);
    ASSERT_EQ(dispatch->Invoke(13, DISPATCH_PROPERTYGET, nullptr, &ret), S_OK);
    EXPECT_EQ(ret.vt, VT_BSTR);
    EXPECT_EQ(std::u16string(ret.bstrVal), u"Embedded");
    // The string in the result belongs to the caller, and clearing the variant frees it.
    VariantClear(&ret);
    IInPlaceControl* control = nullptr;
    ASSERT_EQ(dispatch->QueryInterface(IID_IInPlaceControl, reinterpret_cast<void**>(&control)), S_OK);
    // QueryInterface added a reference of its own; without this release the object would outlive
    // the dispatch pointer and the module would stay in use.
    control->Release();
    dispatch->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);

    IUnknown* page = nullptr;
    ASSERT_EQ(DllGetClassObject(&CLSID_OxwynPropPage, &IID_IClassFactory, reinterpret_cast<void**>(&factory)), S_OK);
    ASSERT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(&page)), S_OK);
    factory->Release();
    page->Release();
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The text is UTF-8, since the Korean rows need it.
struct TextCase {
    const char* name;
    QLocale::Language language;
    unsigned id;
    const char* text;
};

// The rows cover the fallbacks too: Japanese has no table of its own and reads the English one, an
// entry found only in the Korean table is empty in English, and an unknown id gives an empty text,
// not an error.
const TextCase kTextCases[] = {
    {"EnglishConnect", QLocale::English, oxwyn::IDS_CONNECT_FAILED, "Connect failed."},
    {"JapaneseReadsEnglish", QLocale::Japanese, oxwyn::IDS_LOGIN_CAPTION, "Login"},
    {"FrenchCancel", QLocale::French, oxwyn::IDS_LOGIN_CANCEL, "Annuler"},
    {"KoreanLogin", QLocale::Korean, oxwyn::IDS_LOGIN_CAPTION, "로그인"},
    {"DvrOnlyKorean", QLocale::Korean, oxwyn::IDS_DVR, "DVR"},
    {"DvrNotEnglish", QLocale::English, oxwyn::IDS_DVR, ""},
    {"UnknownId", QLocale::English, 999, ""},
};

class StringTable : public testing::TestWithParam<TextCase>
{
};

TEST_P(StringTable, ByLanguage)
{
    EXPECT_EQ(oxwyn::tableString(GetParam().language, GetParam().id), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Module, StringTable, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& i) { return std::string(i.param.name); });

TEST(LoginDialog, AcceptsAnEmptyUserAndHidesThePassword)
{
    CDlgLogin dlg;
    dlg.m_userId = QStringLiteral("ignored");
    EXPECT_EQ(dlg.windowTitle(), oxwyn::loadString(oxwyn::IDS_LOGIN_CAPTION));
    EXPECT_EQ(dlg.passwordEdit()->echoMode(), QLineEdit::Password);
    QString shownUser;
    // The dialog's exec blocks until it is closed, so the input is queued beforehand; the zero
    // timer fires once exec runs its event loop, when the dialog has already put the user id into
    // the edit.
    QTimer::singleShot(0, &dlg, [&] {
        shownUser = dlg.userEdit()->text();
        dlg.userEdit()->clear();
        dlg.passwordEdit()->setText(QStringLiteral("pw"));
        // The button is found by its object name and clicked by slot name, so the test needs no
        // access to the dialog's button members.
        QMetaObject::invokeMethod(dlg.findChild<QObject*>(QStringLiteral("IDOK")), "click");
    });
    EXPECT_EQ(dlg.exec(), QDialog::Accepted);
    EXPECT_EQ(shownUser, QStringLiteral("ignored"));
    // The emptied edit must overwrite the earlier "ignored", so an empty user id is a valid answer
    // and not a reason to keep the old one. QString() compares equal to any empty string.
    EXPECT_EQ(dlg.m_userId, QString());
    EXPECT_EQ(dlg.m_password, QStringLiteral("pw"));
    EXPECT_EQ(dlg.passwordEdit()->text(), QString()) << "the edit keeps no copy";

    // The same dialog runs a second time, so the first run must leave it usable; cancelling then
    // has to give Rejected.
    QTimer::singleShot(
        0, &dlg, [&] { QMetaObject::invokeMethod(dlg.findChild<QObject*>(QStringLiteral("IDCANCEL")), "click"); });
    EXPECT_EQ(dlg.exec(), QDialog::Rejected);
}

TEST(PropertyPage, CaptionAndFrame)
{
    COxwynPropPage page;
    EXPECT_EQ(page.caption(), QStringLiteral("Common"));
    // The frame runs its own modal loop and the test has no pointer to it, so the queued call
    // looks up the active modal widget and rejects it from inside that loop.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) QMetaObject::invokeMethod(w, "reject");
    });
    EXPECT_EQ(showPropertyFrame(nullptr), QDialog::Rejected);
}
