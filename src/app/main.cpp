#include "app/frm_main.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zkr::FrmMain w;
    w.showMaximized();
    return app.exec();
}
