#pragma once

// The page's script: the statements a web page makes on the control, one per line or separated by ';':
//   ServerType = "Embedded"          a property set
//   SetServerInfo2("127.0.0.1", 5000, 5000, "", "", 1)   a method call
//   ConnectServer()
// Values are texts in double quotes (\" and \\ inside), whole numbers and true/false. A line starting with "//" or
// "#" is a comment.

#include <QString>
#include <QVariant>

#include <vector>

struct PageStatement {
    QString name;
    bool put = false; // a property set (one argument) rather than a method call
    std::vector<QVariant> args;
    int line = 0;
};

// the statements of text; false with the error (and its line) at the first one that does not parse
bool parsePageScript(const QString& text, std::vector<PageStatement>* out, QString* error);
