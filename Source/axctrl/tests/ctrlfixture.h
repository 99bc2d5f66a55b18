/*
 * Gives a test a control inside a recording container, with fake display libraries in a module
 * folder of its own. Tests install the fakes first, then call makeControl, drive the control
 * through call, put and get, and read the journal the fakes write. Modal dialogs are answered by
 * callbacks queued with answerDialogs, which needs an existing control.
 */
#pragma once

#include "axctrl/coxwynctrl.h"
#include "axctrl/ctrllog.h"
#include "axctrl/dispatchtable.h"
#include "fakejournal.h"
#include "loglines.h"
#include "pcsandbox.h"
#include "recordingwindow.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A control in a container, in a module folder of the case's own with the tests' display libraries.
class CtrlFixture : public PcSandbox
{
protected:
    void SetUp() override
    {
        PcSandbox::SetUp();
        m_savedCurrent = QDir::currentPath();
        LogLines::clear();
        setCtrlLogHook(&LogLines::hook);
    }
    void TearDown() override
    {
        // The control goes before its container, being a child of the container's widget, and the
        // log hook stays until both are gone, so lines logged during destruction are still caught.
        m_ctrl.reset();
        m_container.reset();
        setCtrlLogHook(nullptr);
        QDir::setCurrent(m_savedCurrent);
        PcSandbox::TearDown();
    }

    // "live", "live_noconnect2" or "search"
    void installFake(const char* which)
    {
        const QString name = QLatin1String(which) == QLatin1String("search") ? QStringLiteral("Oxwyn.Search.Display.so")
                                                                             : QStringLiteral("Oxwyn.Live.Display.so");
        // The source folder tells the variants apart, while both live ones are installed under the
        // same name: "live_noconnect2" is copied as Oxwyn.Live.Display.so.
        ASSERT_TRUE(installFile(QStringLiteral(AXCTRL_FAKES "/%1/").arg(QLatin1String(which)) + name, name));
    }
    // the control's container, shown
    static std::unique_ptr<RecordingWindow> makeContainer()
    {
        return std::make_unique<RecordingWindow>(QSize(1024, 768), true);
    }
    // the control inside its container, its window made
    void makeControl(const QRect& rect = QRect(0, 0, 1024, 768))
    {
        m_container = makeContainer();
        m_ctrl = std::make_unique<COxwynCtrl>();
        ASSERT_NE(m_ctrl->createWindow(m_container->hwnd(), rect), nullptr);
    }
    // what the display libraries were asked, in order
    QStringList journal() const
    {
        return QString::fromUtf8(readModuleFile(QLatin1String(kFakeJournal)))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Matches any part of a line, so "Connect" also finds the Connect2 lines.
    QStringList journalWith(const QString& part) const { return journal().filter(part); }

    // a dispatch call by name with arguments
    HRESULT call(const char* name, WORD flags, std::vector<QVariant> args = {}, QVariant* result = nullptr)
    {
        const DISPID id = oxwyn::dispidOf(QLatin1String(name));
        std::vector<VARIANT> v(args.size());
        for (size_t i = 0; i < args.size(); ++i) {
            VariantInit(&v[i]);
            oxwyn::toVariant(args[i], &v[i]);
        }
        // Points into v without owning it, so v must stay unchanged until the call is over; the
        // arguments keep the order given.
        DISPPARAMS params{v.data(), static_cast<UINT>(v.size())};
        VARIANT ret;
        VariantInit(&ret);
        const HRESULT hr = oxwyn::invokeDispatch(m_ctrl.get(), id, flags, &params, &ret);
        // Copied out first, because VariantClear releases what the variant holds.
        if (result) *result = oxwyn::fromVariant(ret);
        VariantClear(&ret);
        for (VARIANT& a : v) VariantClear(&a);
        return hr;
    }
    HRESULT put(const char* name, const QVariant& value) { return call(name, DISPATCH_PROPERTYPUT, {value}); }
    QVariant get(const char* name)
    {
        QVariant v;
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(call(name, DISPATCH_PROPERTYGET, {}, &v), S_OK) << name;
        return v;
    }

    // answers the control's next modal dialogs, in order, once each runs
    void answerDialogs(std::vector<std::function<void(QDialog*)>> answers)
    {
        m_answers = std::move(answers);
        m_dialogs.clear();
        QObject::connect(m_ctrl.get(), &COxwynCtrl::dialogOpening, m_ctrl.get(), [this](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            m_dialogs.push_back(w ? w->objectName() : QString());
            if (!dialog || m_answers.empty()) return;
            auto answer = m_answers.front();
            m_answers.erase(m_answers.begin());
            // The signal comes before the dialog runs, so the answer waits for a zero timer, which
            // fires in the dialog's own event loop. With the dialog as context, the answer is
            // dropped if the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [dialog, answer] { answer(dialog); });
        });
    }

    std::unique_ptr<RecordingWindow> m_container;
    // Declared after the container, so it is destroyed before it even without TearDown.
    std::unique_ptr<COxwynCtrl> m_ctrl;
    std::vector<std::function<void(QDialog*)>> m_answers;
    QStringList m_dialogs; // object names of the dialogs the control opened
    QString m_savedCurrent;
};
