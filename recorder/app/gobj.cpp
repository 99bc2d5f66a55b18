#include "gobj.h"

AppObjects g_obj;
