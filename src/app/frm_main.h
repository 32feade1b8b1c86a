#pragma once

#include <QMainWindow>

namespace zkr {

class FrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmMain(QWidget *parent = nullptr);
};

}  // namespace zkr
