/*
 * Defines the shared object table, with its slots null or zero.
 */
#include "app/gobj.h"

AppObjects g_obj;
