#pragma once

#include <QProxyStyle>

// The widget style of the whole program: Qt's "Windows" style, themed by the image resources. GUI thread.
class TStyle : public QProxyStyle
{
    Q_OBJECT
public:
    TStyle();
};
