#include "main/recordermain.h"

#include <QtGlobal>

int main(int argc, char** argv)
{
    // the translations live in a static library: nothing else pulls them in
    Q_INIT_RESOURCE(recorder_lang);
    return recorderMain(argc, argv);
}
