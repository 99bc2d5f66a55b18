// The recorder program.
#include "startup/startup.h"

#include <QtGlobal>

int main(int argc, char** argv)
{
    // the translations live in a static library: nothing else pulls them in
    Q_INIT_RESOURCE(recorder_lang);
    return runRecorder(argc, argv);
}
