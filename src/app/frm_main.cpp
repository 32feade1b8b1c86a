#include "frm_main.h"

namespace zkr {

FrmMain::FrmMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Zelkora"));
}

}  // namespace zkr
