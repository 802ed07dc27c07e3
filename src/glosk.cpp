/*
 * Builds both windows and links them before events run, since the buttons dereference the dialog
 * pointer.
 */
#include "about.h"
#include "application.h"
#include "main.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TFormMain FormMain;
    TFormAbout FormAbout;
    FormMain.setFormAbout(&FormAbout);
    FormMain.show();
    return app.exec();
}
