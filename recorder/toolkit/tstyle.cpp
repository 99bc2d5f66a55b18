#include "toolkit/tstyle.h"

#include <QStyleFactory>

TStyle::TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}
