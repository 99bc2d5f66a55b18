#pragma once

// The control's dispatch interface _DOxwyn as a table of dispatch ids over the Qt properties and invokable methods
// of the object that implements it (the member of the same name). The host's script and the tests go through it.

#include "win/ole.h"

#include <QString>
#include <QVariant>

#include <vector>

class QObject;

namespace oxwyn
{

enum class DispKind { Property, Method };

struct DispEntry {
    DISPID id;
    const char* name; // the member's name in the interface and in the object's meta-object
    DispKind kind;
};

const std::vector<DispEntry>& dispatchTable();
// the row of id, null when there is none
const DispEntry* dispEntry(DISPID id);
// the id of a member name (case-insensitive), DISPID_UNKNOWN when there is none
DISPID dispidOf(const QString& name);

// A property get (DISPATCH_PROPERTYGET, or a method call of a property without arguments) or put
// (DISPATCH_PROPERTYPUT, one argument), or a method call with exactly its parameters (converted to their types;
// a QVariant& parameter is the caller's VARIANT, written back in place). S_OK, DISP_E_MEMBERNOTFOUND,
// DISP_E_BADPARAMCOUNT or DISP_E_TYPEMISMATCH. Runs on the object's thread.
HRESULT invokeDispatch(QObject* object, DISPID id, WORD flags, DISPPARAMS* params, VARIANT* result);

// VT_I4, VT_BOOL and VT_BSTR to and from QVariant (int, bool, QString; anything else VT_EMPTY)
QVariant fromVariant(const VARIANT& v);
void toVariant(const QVariant& value, VARIANT* v);

} // namespace oxwyn
