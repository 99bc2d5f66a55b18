#pragma once

// The windows the main window creates and calls.

#include "search/tbackupwnd.h"
#include "search/tsearchwnd.h"
#include "setup/tsetupwnd.h"
#include "toolkit/tdefwnd.h"
#include "toolkit/tfilewnd.h"
#include "toolkit/tvkeyboard.h"
#include "toolkit/tvkeynumboard.h"
