/*
 * Turns calls by dispatch id into property access and method calls on a QObject. invokeDispatch()
 * looks the id up in the static table, finds the member of that name in the object's meta-object
 * and converts values between VARIANT and QVariant on the way in and out. The table is the gate: a
 * member without a row cannot be reached, even if the meta-object has it.
 */
#include "axctrl/dispatchtable.h"

#include "axctrl/axctrlids.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace oxwyn
{

// Names must match the meta-object exactly, lower-case first letters such as enableRemoteSetup
// included: dispidOf() ignores case, but the lookups in invokeDispatch() do not.
const std::vector<DispEntry>& dispatchTable()
{
    static const std::vector<DispEntry> table = {
        {dispidServerIP, "ServerIP", DispKind::Property},
        {dispidServerPort, "ServerPort", DispKind::Property},
        {dispidServerPlaybackPort, "ServerPlaybackPort", DispKind::Property},
        {dispidUserID, "UserID", DispKind::Property},
        {dispidUserPassword, "UserPassword", DispKind::Property},
        {dispidMaxChannel, "MaxChannel", DispKind::Property},
        {dispidDivision, "Division", DispKind::Property},
        {dispidSetServerInfo, "SetServerInfo", DispKind::Method},
        {dispidConnectServer, "ConnectServer", DispKind::Method},
        {dispidDisconnect, "Disconnect", DispKind::Method},
        {dispidSetServerInfo2, "SetServerInfo2", DispKind::Method},
        {dispidEnableRemoteSetup, "enableRemoteSetup", DispKind::Property},
        {dispidServerType, "ServerType", DispKind::Property},
        {dispidVersion, "Version", DispKind::Property},
        {dispidTrusElevate, "trusElevate", DispKind::Method},
        {dispidTrusNeedElevate, "trusNeedElevate", DispKind::Method},
        {dispidAboutBox, "AboutBox", DispKind::Method},
    };
    return table;
}

const DispEntry* dispEntry(DISPID id)
{
    for (const DispEntry& e : dispatchTable())
        if (e.id == id) return &e;
    return nullptr;
}

DISPID dispidOf(const QString& name)
{
    for (const DispEntry& e : dispatchTable())
        if (name.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) return e.id;
    return DISPID_UNKNOWN;
}

QVariant fromVariant(const VARIANT& v)
{
    switch (v.vt) {
    case VT_I4:
        return QVariant(static_cast<int>(v.lVal));
    case VT_BOOL:
        return QVariant(v.boolVal != VARIANT_FALSE);
    case VT_BSTR:
        // The BSTR's stored length is used, so embedded null characters survive; a null BSTR is an
        // empty string.
        return QVariant(v.bstrVal ? QString::fromUtf16(v.bstrVal, static_cast<int>(SysStringLen(v.bstrVal)))
                                  : QString());
    default:
        return QVariant();
    }
}

void toVariant(const QVariant& value, VARIANT* v)
{
    if (!v) return;
    // Releases what the VARIANT held and leaves it VT_EMPTY, which is also the result for types
    // the switch does not handle.
    VariantClear(v);
    switch (value.userType()) {
    case QMetaType::Bool:
        v->vt = VT_BOOL;
        v->boolVal = value.toBool() ? VARIANT_TRUE : VARIANT_FALSE;
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        v->vt = VT_I4;
        v->lVal = static_cast<LONG>(value.toLongLong());
        break;
    case QMetaType::QString: {
        const QString s = value.toString();
        v->vt = VT_BSTR;
        v->bstrVal = SysAllocStringLen(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<UINT>(s.size()));
        break;
    }
    default:
        break;
    }
}

namespace
{

// a parameter the caller's VARIANT is (QVariant, or QVariant& written back)
bool isVariantParameter(const QMetaMethod& method, int i)
{
    // value() gives an empty name for an index out of range, so the answer is then false.
    const QByteArray type = method.parameterTypes().value(i);
    return type == "QVariant" || type == "QVariant&";
}

HRESULT invokeMethod(QObject* object, const QMetaMethod& method, DISPPARAMS* params, VARIANT* result)
{
    const UINT count = params ? params->cArgs : 0;
    if (static_cast<int>(count) != method.parameterCount()) return DISP_E_BADPARAMCOUNT;
    // Guards the fixed arrays below: eight arguments, plus slot 0 of argv for the return value.
    if (count > 8) return DISP_E_BADPARAMCOUNT;
    QVariant args[8];
    void* argv[9] = {};
    for (UINT i = 0; i < count; ++i) {
        const int type = method.parameterType(static_cast<int>(i));
        args[i] = fromVariant(params->rgvarg[i]);
        if (isVariantParameter(method, static_cast<int>(i))) {
            // The method expects a QVariant here, so it gets the address of the QVariant itself;
            // other parameters get the address of the converted value inside it.
            argv[i + 1] = &args[i];
            continue;
        }
        if (!args[i].convert(type)) return DISP_E_TYPEMISMATCH;
        argv[i + 1] = args[i].data();
    }
    QVariant ret;
    if (method.returnType() != QMetaType::Void) {
        // Gives the method typed storage to write its return value into. For a void method ret
        // stays invalid and the caller's result becomes VT_EMPTY.
        ret = QVariant(method.returnType(), nullptr);
        argv[0] = ret.data();
    }
    // Calls the method directly on the current thread; nothing is queued.
    QMetaObject::metacall(object, QMetaObject::InvokeMetaMethod, method.methodIndex(), argv);
    for (UINT i = 0; i < count; ++i)
        if (isVariantParameter(method, static_cast<int>(i))) toVariant(args[i], &params->rgvarg[i]);
    if (result) toVariant(ret, result);
    return S_OK;
}

} // namespace

HRESULT invokeDispatch(QObject* object, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result)
{
    const DispEntry* e = dispEntry(id);
    if (!e || !object) return DISP_E_MEMBERNOTFOUND;
    const QMetaObject* mo = object->metaObject();
    const UINT count = params ? params->cArgs : 0;
    if (e->kind == DispKind::Property) {
        const int index = mo->indexOfProperty(e->name);
        if (index < 0) return DISP_E_MEMBERNOTFOUND;
        const QMetaProperty p = mo->property(index);
        // Put is tested first, so flags that combine it with a get are treated as a put.
        if (flags & DISPATCH_PROPERTYPUT) {
            if (count != 1) return DISP_E_BADPARAMCOUNT;
            QVariant value = fromVariant(params->rgvarg[0]);
            // The text "8000" put to an int property is stored as 8000, while "abc" is a type
            // mismatch, as is a VARIANT type that fromVariant() does not know.
            if (!value.convert(p.userType())) return DISP_E_TYPEMISMATCH;
            return p.write(object, value) ? S_OK : DISP_E_MEMBERNOTFOUND;
        }
        // Get and method flags may come together: with both set, a property is read and a method
        // is run.
        if (!(flags & (DISPATCH_PROPERTYGET | DISPATCH_METHOD))) return DISP_E_MEMBERNOTFOUND;
        if (count != 0) return DISP_E_BADPARAMCOUNT;
        if (result) toVariant(p.read(object), result);
        return S_OK;
    }
    if (!(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    // Starts at the methods of the object's own class, so inherited ones are not found; the type
    // check below also leaves out signals and slots.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() == QMetaMethod::Method && m.name() == e->name)
            return invokeMethod(object, m, params, result);
    }
    return DISP_E_MEMBERNOTFOUND;
}

} // namespace oxwyn
